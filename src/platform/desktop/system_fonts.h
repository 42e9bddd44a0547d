// The game's typeface, M PLUS 2, from the system's fonts.
#pragma once

#include <array>
#include <memory>

#include "engine/text/fonts.h"

namespace mg {

class SystemFonts : public IFonts {
 public:
  // Throws StartError when the typeface is not installed.
  SystemFonts();
  ~SystemFonts() override;

  float Advance(FontWeight weight, char32_t character) override;
  GlyphBitmap Rasterize(FontWeight weight, char32_t character, int pixelSize, int outlinePixels) override;

 private:
  struct Face;

  Face& FaceOf(FontWeight weight);

  std::array<std::unique_ptr<Face>, 2> faces_;
};

}  // namespace mg
