// Turns a picture file, such as a downloaded ad, into pixels that the renderer can draw.
#pragma once

#include <optional>
#include <string>

#include "engine/draw/texture.h"
#include "engine/host/host.h"

namespace mg {

class PictureDecoder : public IService {
 public:
  // Larger pictures are refused rather than held in memory.
  static constexpr int kLargestSide = 4096;

  // RGBA pixels, or nothing when the file is missing, damaged, too large or not of the kind its name says.
  virtual std::optional<Texture> Decode(const std::string& path) = 0;
};

}  // namespace mg
