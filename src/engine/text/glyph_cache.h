// The atlas of the glyphs drawn so far. When it is full it begins afresh, which Generation tells.
#pragma once

#include <unordered_map>

#include "engine/base/geometry.h"
#include "engine/draw/texture.h"

namespace mg {

enum class FontWeight;

class GlyphCache {
 public:
  struct Glyph {
    Rect box;  // From the pen on the baseline, as a fraction of the font size.
    Rect uv;
  };

  // The size at which to rasterise text shown `pixels` high: few distinct ones, so the atlas stays small.
  static int RasterSize(float pixels);

  Glyph Get(FontWeight weight, char32_t character, int pixelSize, int outlinePixels);
  float Advance(FontWeight weight, char32_t character);
  const Texture& Atlas() const { return atlas_; }
  int Generation() const { return generation_; }

 private:
  void Clear();
  glm::ivec2 Reserve(glm::ivec2 size);

  struct Shelf {
    int top, height, used;
  };

  Texture atlas_;
  std::vector<Shelf> shelves_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::unordered_map<uint64_t, float> advances_;
  int generation_ = 0;
};

}  // namespace mg
