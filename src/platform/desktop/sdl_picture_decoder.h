// Pictures through SDL_image: PNG, JPEG and WebP. The kind is taken from the file's ending, so that a file
// named as a picture is read as that kind of picture or not at all. GIF is not read: its decoder frees
// memory that it never took when some damaged files are read.
#pragma once

#include "platform/picture_decoder.h"

namespace mg {

class SdlPictureDecoder : public PictureDecoder {
 public:
  std::optional<Texture> Decode(const std::string& path) override;
};

}  // namespace mg
