/*
 * Turns the pictures of one atlas into page images and a manifest of where each sprite lies on
 * them, then merges such manifests into one index. BakeAtlas loads the sprites in parallel, lays
 * them out on one thread, then composes and writes the pages in parallel from the finished layout.
 * WriteIndex reads the manifests back from disk, so every atlas it is given must first have been
 * baked into that folder.
 */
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

// Sprites with identical pixels share their regions. The grey variants come after the colours, on pages of
// their own, so that a scene showing none of them loads none of those pages.
struct Layout {
  // For each sprite, the group of each of its images (colours, grey); none for a blank sprite.
  std::vector<std::array<std::optional<size_t>, kRegionFields.size()>> groupsOfSprite;
  // Points into the sprites given to LayOut, which must stay in place while the layout is used.
  // Entry n holds the pixels of groups[n].
  std::vector<const Image*> imageOfGroup;
  std::vector<RegionGroup> groups;
  std::vector<PageLayout> pages;
};

std::string ManifestName(const AtlasSource& atlas) { return atlas.name + ".part"; }
std::string PageName(const AtlasSource& atlas, size_t page) {
  return fmt::format("{}_{}.png", atlas.name, page);
}

Layout LayOut(const std::vector<Sprite>& sprites) {
  Layout layout;
  layout.groupsOfSprite.resize(sprites.size());
  for (size_t field = 0; field < kRegionFields.size(); ++field) {
    const size_t firstGroup = layout.groups.size();
    // Made afresh for each field, so a grey image never shares a group with an equal colour image.
    // The width is in the key because equal bytes can be different pictures, as 2 by 8 and 4 by 4
    // pixels are equally many.
    std::map<std::pair<int, std::string_view>, size_t> groupOfPixels;
    for (size_t i = 0; i < sprites.size(); ++i) {
      if (sprites[i].images.size() <= field) continue;
      const Image& image = sprites[i].images[field];
      const auto [known, isNew] =
          groupOfPixels.try_emplace({image.width, image.Bytes()}, layout.groups.size());
      layout.groupsOfSprite[i][field] = known->second;
      if (!isNew) continue;
      layout.imageOfGroup.push_back(&image);
      layout.groups.push_back({{.width = image.width, .height = image.height}});
    }
    auto pages = PackPages(std::span(layout.groups).subspan(firstGroup), kPageSize, kPadding);
    // PackPages counts from the start of the span it gets. After 10 colour groups, a grey page
    // that starts at group 3 of its span starts at group 13 of the layout.
    for (PageLayout& page : pages) page.firstGroup += firstGroup;
    layout.pages.insert(layout.pages.end(), pages.begin(), pages.end());
  }
  return layout;
}

Image ComposePage(const Layout& layout, const PageLayout& page) {
  Image image(page.width, page.height);
  for (size_t group = page.firstGroup; group < page.firstGroup + page.groupCount; ++group) {
    const Region& region = layout.groups[group].front();
    PastePadded(image, *layout.imageOfGroup[group], region.x, region.y, kPadding);
  }
  return image;
}

Json RegionOf(const Layout& layout, size_t group) {
  // Pages hold ascending runs of groups: with pages of 3 and 2 groups, group 3 is on page 1.
  // Nothing else stops the loop, so the group must lie on some page.
  size_t page = 0;
  while (group >= layout.pages[page].firstGroup + layout.pages[page].groupCount) ++page;
  const Region& region = layout.groups[group].front();
  return {page, region.x, region.y, region.width, region.height};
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
    for (size_t field = 0; field < kRegionFields.size(); ++field) {
      if (const auto group = layout.groupsOfSprite[i][field])
        entry[kRegionFields[field]] = RegionOf(layout, *group);
    }
    manifest["sprites"].push_back(std::move(entry));
  }
  return manifest;
}

// Page numbers count from the atlas's first page in its own manifest, and over all atlases in the index.
void Append(Json& index, Json manifest) {
  // Read before this atlas's pages are added: with 4 pages already in the index, a sprite's page 1
  // becomes page 5.
  const size_t firstPage = index["pages"].size();
  for (Json& page : manifest["pages"]) index["pages"].push_back(std::move(page));
  for (Json& sprite : manifest["sprites"]) {
    for (const char* field : kRegionFields) {
      if (sprite.contains(field)) sprite[field][0] = firstPage + sprite[field][0].get<size_t>();
    }
    // A blank sprite gets its empty region after the renumbering, so its page stays 0. A missing
    // grey field stays missing.
    if (!sprite.contains("region")) sprite["region"] = {0, 0, 0, 0, 0};
    index["sprites"].push_back(std::move(sprite));
  }
}

}  // namespace

void BakeAtlas(const AtlasSource& atlas, const Cache& cache, const fs::path& folder) {
  // Sized before the threads start, so that each one fills only its own slot and sprite i keeps
  // matching picture i.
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
