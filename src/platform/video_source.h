// Plays video files: a stream decodes one local file, away from the game thread, into RGBA frames that the
// game takes when their time stamps come due.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/host.h"

namespace mg {

struct VideoFrame {
  int width = 0;
  int height = 0;
  double seconds = 0;           // when it is due, from the start of the video
  std::vector<uint8_t> pixels;  // RGBA rows, width * 4 bytes each
};

// Destroying a stream stops its decoding.
class VideoStream {
 public:
  virtual ~VideoStream() = default;

  // When the oldest decoded frame is due; nothing while none is decoded.
  virtual std::optional<double> NextFrameSeconds() const = 0;
  // The latest decoded frame that is due by `seconds`, passing over the earlier ones; nothing when none is.
  virtual std::optional<VideoFrame> TakeFrame(double seconds) = 0;
  // Every frame has been taken, or the rest of the file cannot be decoded.
  virtual bool HasEnded() const = 0;
};

class VideoSource : public IService {
 public:
  // Frames are made no larger than this on their longer side.
  static constexpr int kLargestSide = 1280;

  // Opens the one file, and nothing that it refers to. Null when it is missing or holds no video.
  virtual std::unique_ptr<VideoStream> Open(const std::string& path) = 0;
};

}  // namespace mg
