// The two pieces that show a downloaded creative: a picture decoded from its file, and a video whose frames
// are shown as their time stamps come due. Both draw like an Image, contained in their node.
#pragma once

#include <memory>
#include <string>

#include "engine/draw/image.h"
#include "platform/video_source.h"

namespace mg {

class CreativePicture : public Image {
 public:
  // False, and nothing is shown, when the file cannot be read as a picture.
  bool Load(const std::string& path);
  bool IsLoaded() const { return sprite != nullptr; }

 private:
  Texture texture_;
  Sprite picture_;
};

// Plays once, in real time, and then holds its last frame. While the next frame is still being decoded the
// video waits for it, rather than skipping ahead.
class VideoPlayer : public Image {
 public:
  // False, and nothing plays, when the file cannot be opened as a video.
  bool Play(const std::string& path);
  bool IsPlaying() const { return stream_ != nullptr; }
  // The time stamp of the frame on show; below 0 before the first.
  double FrameSeconds() const { return frameSeconds_; }
  int FramesShown() const { return framesShown_; }
  const std::vector<uint8_t>& FramePixels() const { return texture_.pixels; }

 private:
  void Update() override;
  void OnDestroy() override { stream_.reset(); }

  std::unique_ptr<VideoStream> stream_;
  Texture texture_;
  Sprite picture_;
  double clock_ = 0;
  double frameSeconds_ = -1;
  int framesShown_ = 0;
};

}  // namespace mg
