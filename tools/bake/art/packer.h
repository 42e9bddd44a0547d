// Lays rectangles out on as few atlas pages as it can. Rectangles come in groups that must share a page;
// groups keep their order, so the art of one folder stays together.
#pragma once

#include <span>
#include <vector>

#include "tools/bake/art/image.h"

namespace mg::bake {

using RegionGroup = std::vector<Region>;

struct PageLayout {
  int width = 0;  // Cropped to what is used.
  int height = 0;
  size_t firstGroup = 0;
  size_t groupCount = 0;
};

// Whether the group has room on a page of its own.
bool FitsOnAPage(RegionGroup group, int pageSize, int padding);

// Sets the position of every region, leaving `padding` round each. Every group must fit on a page.
std::vector<PageLayout> PackPages(std::span<RegionGroup> groups, int pageSize, int padding);

}  // namespace mg::bake
