// Packs an atlas's sprites into pages, and joins the manifests of all atlases into index.json, the only one
// that the game reads. README.md in the folder above describes its format.
#pragma once

#include "tools/bake/art/sources.h"
#include "tools/bake/cache.h"

namespace mg::bake {

// Writes the pages `<name>_<n>.png` and the atlas's own manifest into `folder`.
void BakeAtlas(const AtlasSource& atlas, const Cache& cache, const fs::path& folder);

// Writes index.json into `folder`, from the manifests in `baked`.
void WriteIndex(const std::vector<AtlasSource>& atlases, const fs::path& baked, const fs::path& folder);

}  // namespace mg::bake
