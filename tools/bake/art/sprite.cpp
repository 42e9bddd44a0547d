/*
 * Turns one picture into trimmed images plus metrics, by way of the cache. On a miss, MakeSprite
 * does the work and Write stores it as a JSON file and numbered PNGs. Read then loads the entry
 * whether it is new or old, so both cases return what is on disk.
 */
#include "tools/bake/art/sprite.h"

#include <fmt/format.h>

#include <cmath>

#include "tools/bake/art/svg.h"

namespace mg::bake {
namespace {

constexpr double kGreyScale = 0.75;
// Trimming leaves this much transparency, so that a rotated or scaled sprite keeps its soft edge.
constexpr int kTrimMargin = 1;
constexpr const char* kMetricsFile = "metrics.json";
constexpr const char* kTooLarge = "too large for an atlas page; give it a lower data-scale";

fs::path ImageFile(const fs::path& folder, size_t index) { return folder / fmt::format("{}.png", index); }

Image Draw(const Svg& svg, double scale, const fs::path& file) {
  const auto texels = [&](double units) {
    // Checking before the bitmap is allocated keeps a huge drawing from claiming memory. A very
    // thin one still gets one texel.
    if (units * scale > kPageSize) throw SourceError(file, kTooLarge);
    return std::max(1, int(std::lround(units * scale)));
  };
  return svg.Render(texels(svg.size[0]), texels(svg.size[1]));
}

nlohmann::ordered_json Metrics(const Svg& svg, const Image& whole, Region kept) {
  // Divides by the real texel count, not the scale, to undo the rounding: 100.4 units drawn as 100
  // texels put the right edge back at 100.4.
  const auto x = [&](int texels) { return texels * svg.size[0] / whole.width; };
  const auto y = [&](int texels) { return texels * svg.size[1] / whole.height; };
  nlohmann::ordered_json metrics = {
      {"size", svg.size},
      {"origin", svg.origin},
      {"content", {x(kept.x), y(kept.y), x(kept.x + kept.width), y(kept.y + kept.height)}}};
  if (svg.slice) metrics["slice"] = *svg.slice;
  return metrics;
}

Sprite MakeSprite(const PictureSource& picture, const AtlasSource& atlas) {
  const Svg svg(picture);
  const Image whole = Draw(svg, svg.scale.value_or(atlas.scale), picture.file);
  Region kept = VisibleRegion(whole, kTrimMargin);
  // The borders of a slice are measured from the edges of the whole drawing, so a sliced sprite is
  // not trimmed unless it is blank.
  if (svg.slice && kept.width > 0) kept = {0, 0, whole.width, whole.height};

  Sprite sprite{.metrics = Metrics(svg, whole, kept)};
  if (kept.width == 0) return sprite;
  sprite.images.push_back(Cropped(whole, kept));
  // The grey variant is made from the trimmed colours before they are bled; the loop below bleeds
  // both.
  if (atlas.grey) sprite.images.push_back(Greyed(sprite.images.front(), kGreyScale));
  // Draw's limit is not enough: 4096 texels pass there but need 4100 with padding, and the grey
  // variant must fit on the same page.
  if (!FitsOnAPage(sprite.Regions(), kPageSize, kPadding)) throw SourceError(picture.file, kTooLarge);
  for (Image& image : sprite.images) BleedEdges(image);
  return sprite;
}

void Write(const Sprite& sprite, const fs::path& folder) {
  WriteFile(folder / kMetricsFile, sprite.metrics.dump());
  for (size_t i = 0; i < sprite.images.size(); ++i)
    WriteFile(ImageFile(folder, i), EncodePng(sprite.images[i]));
}

Sprite Read(const fs::path& folder) {
  Sprite sprite{.metrics = nlohmann::ordered_json::parse(ReadFile(folder / kMetricsFile))};
  // The numbers have no gaps, so the first missing file ends the list. A blank picture has none.
  for (size_t i = 0; fs::exists(ImageFile(folder, i)); ++i) {
    sprite.images.push_back(DecodePng(ReadFile(ImageFile(folder, i))));
  }
  return sprite;
}

}  // namespace

RegionGroup Sprite::Regions() const {
  RegionGroup regions;
  for (const Image& image : images) regions.push_back({.width = image.width, .height = image.height});
  return regions;
}

Sprite LoadSprite(const PictureSource& picture, const AtlasSource& atlas, const Cache& cache) {
  // The atlas's name is not in the key, so a picture moved between atlases with equal settings is
  // not drawn again.
  const std::string key = fmt::format("sprite {} {} {}", picture.key, atlas.scale, atlas.grey);
  return Read(cache.Fetch(key, [&](const fs::path& folder) { Write(MakeSprite(picture, atlas), folder); }));
}

}  // namespace mg::bake
