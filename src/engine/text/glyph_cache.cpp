/*
 * Rasterises glyphs on demand and packs them on shelves in one atlas. On a miss, Get asks the font
 * service for a bitmap, lets Reserve find room and copies the coverage into the alpha channel.
 * When no room is left, Reserve wipes the atlas and raises generation_; rectangles handed out
 * before then no longer match it and must be fetched again. Advances do not depend on the atlas,
 * so they outlive a wipe.
 */
#include "engine/text/glyph_cache.h"

#include "engine/text/fonts.h"

namespace mg {
namespace {

constexpr int kAtlasWidth = 2048, kAtlasHeight = 1024;
constexpr int kGap = 2;
constexpr int kShelfStep = 8;

uint64_t KeyOf(FontWeight weight, char32_t character, int pixelSize = 0, int outlinePixels = 0) {
  // The fields must not overlap: the character has bits 0 to 31, the weight 32 to 35, the pixel
  // size 36 to 51 and the outline 52 to 63, so an outline must stay below 4096.
  return character | uint64_t(weight) << 32 | uint64_t(pixelSize) << 36 | uint64_t(outlinePixels) << 52;
}

}  // namespace

int GlyphCache::RasterSize(float pixels) {
  constexpr int kSizes[] = {12, 15, 18, 22, 26, 31, 37, 44, 52, 64, 80, 104, 140};
  // Rounds up, so text is scaled down rather than up: 23 pixels gives 26. Above 140 it stays at
  // 140 and is magnified.
  for (int size : kSizes) {
    if (size >= pixels) return size;
  }
  return kSizes[std::size(kSizes) - 1];
}

GlyphCache::Glyph GlyphCache::Get(FontWeight weight, char32_t character, int pixelSize, int outlinePixels) {
  const uint64_t key = KeyOf(weight, character, pixelSize, outlinePixels);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  if (atlas_.pixels.empty()) Clear();

  const GlyphBitmap bitmap = Service<IFonts>().Rasterize(weight, character, pixelSize, outlinePixels);
  // The gap is split around the glyph: 10 by 14 reserves 12 by 16 and is written one texel in.
  // Reserve may wipe the atlas, so it has to come before the copy and the new table entry.
  const glm::ivec2 size(bitmap.width, bitmap.height), corner = Reserve(size + kGap) + kGap / 2;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      atlas_.pixels[((corner.y + y) * kAtlasWidth + corner.x + x) * 4 + 3] = bitmap.coverage[y * size.x + x];
    }
  }
  ++atlas_.revision;

  // Half a texel of the gap is drawn too, so that edges fade out instead of being cut.
  const Vec2 offset(bitmap.left, bitmap.top), atlasSize(kAtlasWidth, kAtlasHeight);
  const Vec2 from(-0.5f), to = Vec2(size) + 0.5f;
  return glyphs_[key] = {{(offset + from) / float(pixelSize), (offset + to) / float(pixelSize)},
                         {(Vec2(corner) + from) / atlasSize, (Vec2(corner) + to) / atlasSize}};
}

float GlyphCache::Advance(FontWeight weight, char32_t character) {
  const auto [entry, isNew] = advances_.try_emplace(KeyOf(weight, character));
  if (isNew) entry->second = Service<IFonts>().Advance(weight, character);
  return entry->second;
}

void GlyphCache::Clear() {
  atlas_.width = kAtlasWidth;
  atlas_.height = kAtlasHeight;
  // White throughout, with the shape in alpha alone, so that blending between texels at an edge
  // brings in no dark fringe.
  atlas_.pixels.assign(kAtlasWidth * kAtlasHeight * 4, 255);
  uint8_t* const end = atlas_.pixels.data() + atlas_.pixels.size();
  for (uint8_t* pixel = atlas_.pixels.data(); pixel != end; pixel += 4) pixel[3] = 0;
  shelves_.clear();
  glyphs_.clear();
}

glm::ivec2 GlyphCache::Reserve(glm::ivec2 size) {
  // Rounded up to a multiple of 8, so that glyphs of nearly the same height share a shelf: 17
  // becomes 24.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height != height || shelf.used + size.x > kAtlasWidth) continue;
    shelf.used += size.x;
    return {shelf.used - size.x, shelf.top};
  }
  int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (top + height > kAtlasHeight) {
    Clear();
    ++generation_;
    top = 0;
  }
  shelves_.push_back({top, height, size.x});
  return {0, top};
}

}  // namespace mg
