/*
 * Draws every picture of a folder as a small, named thumbnail on one PNG, laid out row by row in a
 * grid. The grid is worked out first; thumbnails are then rendered and blended in parallel, which
 * works because their cells do not overlap, and the labels follow.
 */
#include "tools/bake/art/contact_sheet.h"

#include <fmt/format.h>
#include <glib.h>

#include <cmath>

#include "tools/bake/art/svg.h"
#include "tools/bake/parallel.h"

namespace mg::bake {
namespace {

constexpr int kGap = 6;
constexpr int kLabelHeight = 18;
constexpr double kLargestFont = 12;
constexpr double kLetterWidth = 0.6;  // Of the font size.
// A middle tone, against which both cream frames and brown outlines show.
constexpr Pixel kBackground = {0xc9, 0xd6, 0xc3, 0xff};

void BlendCentred(Image& sheet, const Image& image, Region area) {
  const int left = area.x + (area.width - image.width) / 2;
  const int top = area.y + (area.height - image.height) / 2;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Pixel over = image.At(x, y);
      Pixel& under = sheet.At(left + x, top + y);
      // Alpha 255 gives the new colour exactly and 0 keeps the old one. Black at alpha 128 over
      // 201 gives 201 - 100 = 101, as the division drops the fraction.
      const auto mix = [&](int from, int to) { return uint8_t(from + (to - from) * over.a / 255); };
      under = {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), under.a};
    }
  }
}

Image Thumbnail(const PictureSource& picture, int cell) {
  const Svg svg(picture);
  // The longer side fills the cell and the shape is kept: 50 by 20 units in a cell of 100 become
  // 100 by 40 pixels. A side that rounds to zero still gets one pixel.
  const double scale = cell / std::max(svg.size[0], svg.size[1]);
  const auto pixels = [&](double units) { return std::max(1, int(std::lround(units * scale))); };
  return svg.Render(pixels(svg.size[0]), pixels(svg.size[1]));
}

// The font shrinks for long names: at width 96, 20 letters get size 8, while 10 letters would
// allow 16 and are held to 12. Escaping keeps a name with & or < from breaking the SVG.
Image Label(const std::string& name, int width) {
  const std::unique_ptr<char, decltype(&g_free)> text(g_markup_escape_text(name.c_str(), -1), g_free);
  const std::string drawing = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}"><text x="50%" y="70%" )"
      R"(text-anchor="middle" font-family="sans-serif" font-size="{}">{}</text></svg>)",
      width, kLabelHeight, std::min(kLargestFont, width / (kLetterWidth * name.size())), text.get());
  return Svg({.svg = drawing}).Render(width, kLabelHeight);
}

}  // namespace

void WriteContactSheet(const fs::path& folder, const fs::path& png, int cell) {
  const std::vector<PictureSource> pictures = FindPictures(folder);
  if (pictures.empty()) throw SourceError(folder, "there is no SVG in this folder");
  const int count = int(pictures.size());
  // Ten pictures give 4 columns and 3 rows. The cap matters for a single picture, which would
  // otherwise get 2 columns.
  const int columns = std::min(count, int(std::ceil(std::sqrt(count * 1.5))));
  const int rows = (count + columns - 1) / columns;
  const int stepX = cell + kGap;
  const int stepY = cell + kLabelHeight + kGap;
  const auto areaOf = [&](int i) {
    return Region{kGap + i % columns * stepX, kGap + i / columns * stepY, cell, cell};
  };

  Image sheet(columns * stepX + kGap, rows * stepY + kGap);
  // Must come before any blending, which mixes with the colour already there and keeps the sheet's
  // alpha.
  std::ranges::fill(sheet.pixels, kBackground);
  ParallelFor(count, [&](int i) { BlendCentred(sheet, Thumbnail(pictures[i], cell), areaOf(i)); });
  // Labels stay on one thread: every thread that draws text loads the fonts again.
  for (int i = 0; i < count; ++i) {
    const Region area = areaOf(i);
    BlendCentred(sheet, Label(pictures[i].name, cell), {area.x, area.y + cell, cell, kLabelHeight});
  }
  WriteFile(png, EncodePng(sheet));
}

}  // namespace mg::bake
