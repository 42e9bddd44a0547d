// One picture made ready for an atlas: drawn, trimmed and bled, with its grey variant when that is wanted.
// Sprites are cached one by one, so that changing a drawing does not redraw the rest of its atlas.
#pragma once

#include <nlohmann/json.hpp>

#include "tools/bake/art/image.h"
#include "tools/bake/art/packer.h"
#include "tools/bake/art/sources.h"
#include "tools/bake/cache.h"

namespace mg::bake {

inline constexpr int kPageSize = 4096;
inline constexpr int kPadding = 2;

struct Sprite {
  // The sizes of the images, as the packer wants them.
  RegionGroup Regions() const;

  nlohmann::ordered_json metrics;  // "size", "origin", "content" and perhaps "slice", in SVG units.
  std::vector<Image> images;       // The colours, then perhaps the grey variant. None for a blank picture.
};

Sprite LoadSprite(const PictureSource& picture, const AtlasSource& atlas, const Cache& cache);

}  // namespace mg::bake
