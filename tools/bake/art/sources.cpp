/*
 * Walks the art folder and builds the list of atlases with their pictures, reading each SVG and
 * stylesheet into memory. Keys are built from the bottom up: a picture's key hashes its drawing
 * and stylesheet, and an atlas's key hashes its name, its settings and the names and keys of its
 * pictures. Mistakes in the sources end the search with a SourceError that names the file.
 */
#include "tools/bake/art/sources.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>

#include "tools/bake/cache.h"

namespace mg::bake {
namespace {

// The text of each stylesheet by the suffix that it gives a name; a folder with none has one plain look.
std::map<std::string, std::string> ReadLooks(const std::vector<fs::directory_entry>& entries) {
  std::map<std::string, std::string> looks;
  for (const fs::path& path : entries) {
    if (path.extension() == ".css") looks["." + path.stem().string()] = ReadFile(path);
  }
  if (looks.empty()) looks[""] = "";
  return looks;
}

// Stylesheets apply to the SVGs directly beside them; a sub-folder reads its own looks. With
// worn.css as the sole stylesheet, table.svg yields "table.worn" and no plain "table".
void CollectPictures(const fs::path& folder, std::vector<PictureSource>& pictures) {
  const auto entries = ListFolder(folder);
  const auto looks = ReadLooks(entries);
  for (const auto& entry : entries) {
    const fs::path& path = entry;
    if (entry.is_directory()) CollectPictures(path, pictures);
    if (path.extension() != ".svg") continue;
    const std::string svg = ReadFile(path);
    for (const auto& [suffix, stylesheet] : looks) {
      // The key leaves the name out, so renaming a picture does not count as a new drawing.
      pictures.push_back({path.stem().string() + suffix, path, svg, stylesheet, Hash({svg, stylesheet})});
    }
  }
}

void ReadSettings(const fs::path& file, AtlasSource& atlas) {
  // The settings file is optional; without it, or for a setting that it omits, the defaults of
  // AtlasSource stand.
  if (!fs::exists(file)) return;
  try {
    const auto settings = nlohmann::json::parse(ReadFile(file));
    atlas.scale = settings.value("scale", atlas.scale);
    atlas.grey = settings.value("grey", atlas.grey);
  } catch (const nlohmann::json::exception& error) {
    throw SourceError(file, error.what());
  }
  if (atlas.scale <= 0) throw SourceError(file, "the scale must be above 0");
}

AtlasSource ReadAtlas(const fs::path& folder) {
  AtlasSource atlas{.name = folder.filename(), .pictures = FindPictures(folder)};
  ReadSettings(folder / "atlas.json", atlas);
  std::string contents = fmt::format("{} {}\n", atlas.scale, atlas.grey);
  // Names belong in the atlas's key because a renamed picture keeps its own key.
  for (const PictureSource& picture : atlas.pictures) contents += picture.name + '/' + picture.key;
  atlas.key = Hash({"atlas", atlas.name, contents});
  return atlas;
}

void CheckNamesAreUnique(const std::vector<AtlasSource>& atlases) {
  // The views and pointers refer into `atlases`, which must not change while the map is in use.
  std::map<std::string_view, const fs::path*> owners;
  for (const AtlasSource& atlas : atlases) {
    for (const PictureSource& picture : atlas.pictures) {
      // Names are compared across all atlases, not within one. When a name is taken, emplace
      // leaves the first owner in place for the message.
      const auto [owner, isNew] = owners.emplace(picture.name, &picture.file);
      if (isNew) continue;
      throw SourceError(picture.file, fmt::format("the sprite name '{}' is already taken by {}", picture.name,
                                                  owner->second->string()));
    }
  }
}

}  // namespace

std::vector<PictureSource> FindPictures(const fs::path& folder) {
  std::vector<PictureSource> pictures;
  CollectPictures(folder, pictures);
  return pictures;
}

std::vector<AtlasSource> FindAtlases(const fs::path& art) {
  std::vector<AtlasSource> atlases;
  for (const auto& entry : ListFolder(art)) {
    if (entry.is_directory()) atlases.push_back(ReadAtlas(entry));
    if (entry.path().extension() == ".svg") throw SourceError(entry, "art belongs in an atlas's folder");
  }
  CheckNamesAreUnique(atlases);
  return atlases;
}

}  // namespace mg::bake
