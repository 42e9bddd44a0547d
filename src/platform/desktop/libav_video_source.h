// Video files through libavformat, libavcodec and libswscale. Each stream reads its file through its own
// handle and refuses every other file or address that the container names; a thread of its own decodes a
// few frames ahead of the game.
#pragma once

#include "platform/video_source.h"

namespace mg {

class LibavVideoSource : public VideoSource {
 public:
  // Quiets libav's own log: a damaged file is reported once, by the game.
  LibavVideoSource();

  std::unique_ptr<VideoStream> Open(const std::string& path) override;
};

}  // namespace mg
