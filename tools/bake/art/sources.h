// Finds the art: which pictures there are, what they are called and which atlas each belongs to.
// In a folder with stylesheets, every SVG is one picture per stylesheet.
#pragma once

#include "tools/bake/files.h"

namespace mg::bake {

struct PictureSource {
  std::string name;  // "table", or "table.worn" under worn.css.
  fs::path file;
  std::string svg;
  std::string stylesheet;
  std::string key;  // Changes whenever the drawing does.
};

struct AtlasSource {
  std::string name;
  double scale = 1;   // Texels per SVG unit.
  bool grey = false;  // Whether every sprite also gets a grey variant.
  std::vector<PictureSource> pictures;
  std::string key;  // Changes whenever any of the above does.
};

// Every picture in the folder and below it.
std::vector<PictureSource> FindPictures(const fs::path& folder);

// One atlas per sub-folder of `art`. Throws when two pictures share a name.
std::vector<AtlasSource> FindAtlases(const fs::path& art);

}  // namespace mg::bake
