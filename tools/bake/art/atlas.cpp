#include "tools/bake/art/atlas.h"

#include <fmt/format.h>

#include <map>
#include <optional>

#include "tools/bake/art/sprite.h"
#include "tools/bake/parallel.h"

namespace mg::bake {
namespace {

using Json = nlohmann::ordered_json;

// The manifest's field for each of a sprite's images.
constexpr std::array kRegionFields = {"region", "grey"};

// Sprites with identical pixels share one group of regions.
struct Layout {
  std::vector<std::optional<size_t>> groupOfSprite;  // None for a blank sprite.
  std::vector<const Sprite*> spriteOfGroup;
  std::vector<RegionGroup> groups;
  std::vector<PageLayout> pages;
};

std::string ManifestName(const AtlasSource& atlas) { return atlas.name + ".part"; }
std::string PageName(const AtlasSource& atlas, size_t page) {
  return fmt::format("{}_{}.png", atlas.name, page);
}

Layout LayOut(const std::vector<Sprite>& sprites) {
  Layout layout;
  std::map<std::pair<int, std::string_view>, size_t> groupOfPixels;
  for (const Sprite& sprite : sprites) {
    auto& group = layout.groupOfSprite.emplace_back();
    if (sprite.images.empty()) continue;
    const Image& image = sprite.images.front();
    const auto [known, isNew] = groupOfPixels.try_emplace({image.width, image.Bytes()}, layout.groups.size());
    group = known->second;
    if (!isNew) continue;
    layout.spriteOfGroup.push_back(&sprite);
    layout.groups.push_back(sprite.Regions());
  }
  layout.pages = PackPages(layout.groups, kPageSize, kPadding);
  return layout;
}

Image ComposePage(const Layout& layout, const PageLayout& page) {
  Image image(page.width, page.height);
  for (size_t group = page.firstGroup; group < page.firstGroup + page.groupCount; ++group) {
    const RegionGroup& regions = layout.groups[group];
    for (size_t i = 0; i < regions.size(); ++i) {
      PastePadded(image, layout.spriteOfGroup[group]->images[i], regions[i].x, regions[i].y, kPadding);
    }
  }
  return image;
}

void AddRegions(Json& entry, const Layout& layout, size_t group) {
  size_t page = 0;
  while (group >= layout.pages[page].firstGroup + layout.pages[page].groupCount) ++page;
  for (size_t i = 0; const Region& region : layout.groups[group]) {
    entry[kRegionFields[i++]] = {page, region.x, region.y, region.width, region.height};
  }
}

Json EmptyManifest() { return {{"pages", Json::array()}, {"sprites", Json::array()}}; }

Json Manifest(const AtlasSource& atlas, const std::vector<Sprite>& sprites, const Layout& layout) {
  Json manifest = EmptyManifest();
  for (size_t i = 0; const PageLayout& page : layout.pages) {
    manifest["pages"].push_back(
        {{"file", PageName(atlas, i++)}, {"width", page.width}, {"height", page.height}});
  }
  for (size_t i = 0; i < sprites.size(); ++i) {
    Json entry = {{"name", atlas.pictures[i].name}};
    entry.update(sprites[i].metrics);
    if (const auto group = layout.groupOfSprite[i]) AddRegions(entry, layout, *group);
    manifest["sprites"].push_back(std::move(entry));
  }
  return manifest;
}

// Page numbers count from the atlas's first page in its own manifest, and over all atlases in the index.
void Append(Json& index, Json manifest) {
  const size_t firstPage = index["pages"].size();
  for (Json& page : manifest["pages"]) index["pages"].push_back(std::move(page));
  for (Json& sprite : manifest["sprites"]) {
    for (const char* field : kRegionFields) {
      if (sprite.contains(field)) sprite[field][0] = firstPage + sprite[field][0].get<size_t>();
    }
    if (!sprite.contains("region")) sprite["region"] = {0, 0, 0, 0, 0};
    index["sprites"].push_back(std::move(sprite));
  }
}

}  // namespace

void BakeAtlas(const AtlasSource& atlas, const Cache& cache, const fs::path& folder) {
  std::vector<Sprite> sprites(atlas.pictures.size());
  ParallelFor(sprites.size(), [&](size_t i) { sprites[i] = LoadSprite(atlas.pictures[i], atlas, cache); });
  const Layout layout = LayOut(sprites);
  ParallelFor(layout.pages.size(), [&](size_t i) {
    WriteFile(folder / PageName(atlas, i), EncodePng(ComposePage(layout, layout.pages[i])));
  });
  WriteFile(folder / ManifestName(atlas), Manifest(atlas, sprites, layout).dump());
}

void WriteIndex(const std::vector<AtlasSource>& atlases, const fs::path& baked, const fs::path& folder) {
  Json index = EmptyManifest();
  for (const AtlasSource& atlas : atlases) Append(index, Json::parse(ReadFile(baked / ManifestName(atlas))));
  WriteFile(folder / "index.json", index.dump());
}

}  // namespace mg::bake
