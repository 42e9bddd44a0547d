// A picture that the renderer draws from: an image file that it loads on first use, or pixels in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mg {

struct Texture {
  int width = 0;
  int height = 0;
  std::string path;             // Of the image file; empty when `pixels` holds the picture.
  std::vector<uint8_t> pixels;  // RGBA rows, straight alpha.
  int revision = 0;             // Raise it after changing `pixels`, and the renderer uploads them again.

  // The renderer's own copy, freed with the texture.
  mutable std::shared_ptr<void> uploaded;
  mutable int uploadedRevision = -1;
};

}  // namespace mg
