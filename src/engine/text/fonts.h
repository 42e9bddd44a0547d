// The typeface, as the platform provides it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/host/host.h"

namespace mg {

enum class FontWeight { SemiBold, ExtraBold };

struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;  // Of the bitmap's top left, from the pen on the baseline; `top` is mostly negative.
  std::vector<uint8_t> coverage;
};

class IFonts : public IService {
 public:
  // How far the pen moves, as a fraction of the font size.
  virtual float Advance(FontWeight weight, char32_t character) = 0;
  // With an outline, the shape of a round stroke that reaches `outlinePixels` beyond the glyph.
  virtual GlyphBitmap Rasterize(FontWeight weight, char32_t character, int pixelSize, int outlinePixels) = 0;
};

}  // namespace mg
