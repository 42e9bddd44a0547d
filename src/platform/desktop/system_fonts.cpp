/*
 * Measures and draws single characters with SDL_ttf. Each weight has a Face with two fonts from
 * the same file: Advance measures with one at a fixed size and remembers the result, while
 * Rasterize resizes the other for each call and crops the rendered line to its ink. SDL_ttf must
 * be running before a Face is made and until the last one is gone.
 */
#include "platform/desktop/system_fonts.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <unordered_map>

#include "engine/host/start_error.h"
#include "platform/desktop/sdl.h"

namespace mg {
namespace {

// In the order of FontWeight.
constexpr std::array kFiles{"/usr/share/fonts/opentype/mplus/Mplus2-SemiBold.otf",
                            "/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf"};
// Advances come in whole pixels; at this size those are the typeface's own units.
constexpr int kMeasuringSize = 1000;

using Font = Owned<TTF_Font, TTF_CloseFont>;

Font OpenFont(const char* file) {
  Font font(TTF_OpenFont(file, kMeasuringSize));
  if (!font) throw StartError(fmt::format("cannot read {}; is fonts-mplus installed?", file));
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

// The inked part of a rendered line whose pen stood at `pen`.
GlyphBitmap Crop(const SDL_Surface& line, glm::ivec2 pen) {
  // The text is rendered in white, so a pixel's alpha is its coverage. The pitch is in bytes and
  // is divided to step through whole pixels.
  const auto coverage = [&](int x, int y) -> uint8_t {
    return static_cast<const uint32_t*>(line.pixels)[y * line.pitch / sizeof(uint32_t) + x] >>
           line.format->Ashift;
  };
  // The bounds start inside out and close in on the ink; right and bottom are one past the end.
  // Ink in columns 3 to 7 gives left 3, right 8 and width 5. Without ink, as for a space, right
  // stays 0.
  int left = line.w, top = line.h, right = 0, bottom = 0;
  for (int y = 0; y < line.h; ++y) {
    for (int x = 0; x < line.w; ++x) {
      if (coverage(x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (right == 0) return {};

  // The last two values lead from the pen to the bitmap's top left corner, with y growing
  // downwards, so ink above the baseline has a negative offset.
  GlyphBitmap glyph{right - left, bottom - top, left - pen.x, top - pen.y};
  glyph.coverage.reserve(glyph.width * glyph.height);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) glyph.coverage.push_back(coverage(x, y));
  }
  return glyph;
}

}  // namespace

// Rasterize leaves its size and outline set on the font it uses. A separate font keeps
// measurements clear of that.
struct SystemFonts::Face {
  explicit Face(const char* file) : measuring(OpenFont(file)), drawing(OpenFont(file)) {}

  Font measuring, drawing;
  std::unordered_map<char32_t, float> advances;
};

SystemFonts::SystemFonts() {
  if (TTF_Init() != 0) throw StartError(fmt::format("cannot draw text: {}", SDL_GetError()));
  for (size_t i = 0; i < faces_.size(); ++i) faces_[i] = std::make_unique<Face>(kFiles[i]);
}

SystemFonts::~SystemFonts() {
  // The fonts must be closed before TTF_Quit. Left to the array's own destruction, they would be
  // closed after it.
  faces_ = {};
  TTF_Quit();
}

SystemFonts::Face& SystemFonts::FaceOf(FontWeight weight) { return *faces_[static_cast<size_t>(weight)]; }

float SystemFonts::Advance(FontWeight weight, char32_t character) {
  Face& face = FaceOf(weight);
  const auto [entry, unmeasured] = face.advances.try_emplace(character);
  // An advance of 540 units is kept as 0.54 of the font size. If measuring fails, 0 is kept.
  if (unmeasured) {
    int advance = 0;
    TTF_GlyphMetrics32(face.measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

GlyphBitmap SystemFonts::Rasterize(FontWeight weight, char32_t character, int pixelSize, int outlinePixels) {
  TTF_Font* const font = FaceOf(weight).drawing.get();
  // The outline of the previous call is still set and would distort the metrics read below.
  TTF_SetFontOutline(font, 0);
  TTF_SetFontSize(font, pixelSize);
  // A rendered line grows to the left and upwards for a glyph that overhangs, and by the outline all round.
  int left = 0, top = 0;
  TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
  // With a left edge of -3, an ascent of 40, a top of 44 and an outline of 2, the pen stands at (3
  // + 2, 44 + 2) = (5, 46).
  const glm::ivec2 pen = glm::ivec2(std::max(0, -left), std::max(TTF_FontAscent(font), top)) + outlinePixels;

  TTF_SetFontOutline(font, outlinePixels);
  const OwnedSurface line(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
  return line ? Crop(*line, pen) : GlyphBitmap{};
}

}  // namespace mg
