/*
 * Fills pages greedily in group order. For each page, CountThatFit searches for how many of the
 * remaining groups a full-size page takes, and PackTightly then tries narrower pages for the same
 * groups. Both rely on TryPage, which writes positions into the caller's regions when it succeeds,
 * so the last successful call decides the layout.
 */
#include "tools/bake/art/packer.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace mg::bake {
namespace {

constexpr int kWidthStep = 256;

std::vector<stbrp_rect> PaddedRects(std::span<const RegionGroup> groups, int padding) {
  std::vector<stbrp_rect> rects;
  for (const RegionGroup& group : groups) {
    for (const Region& region : group) {
      rects.push_back({.w = region.width + 2 * padding, .h = region.height + 2 * padding});
    }
  }
  return rects;
}

// Places all of the groups on one page of at most that size, or else changes nothing.
std::optional<PageLayout> TryPage(std::span<RegionGroup> groups, int width, int height, int padding) {
  std::vector<stbrp_rect> rects = PaddedRects(groups, padding);
  // With as many nodes as the page is wide, stb_rect_pack need not round widths up.
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, height, nodes.data(), width);
  if (!stbrp_pack_rects(&context, rects.data(), int(rects.size()))) return std::nullopt;

  PageLayout page{.groupCount = groups.size()};
  // The packer hands the rectangles back in their original order, so one iterator can follow the
  // groups.
  auto rect = rects.begin();
  for (RegionGroup& group : groups) {
    for (Region& region : group) {
      region.x = rect->x + padding;
      region.y = rect->y + padding;
      page.width = std::max(page.width, rect->x + rect->w);
      page.height = std::max(page.height, rect->y + rect->h);
      ++rect;
    }
  }
  return page;
}

// How many of the first groups one page holds.
size_t CountThatFit(std::span<RegionGroup> groups, int pageSize, int padding) {
  if (TryPage(groups, pageSize, pageSize, padding)) return groups.size();
  // The first `fits` groups are known to fit and `tooMany` failed. With 10 groups of which 6 fit,
  // the counts tried are 5, 7 and 6. The result is 0 if even the first group fails.
  size_t fits = 0, tooMany = groups.size();
  while (tooMany - fits > 1) {
    const size_t count = (fits + tooMany) / 2;
    (TryPage(groups.first(count), pageSize, pageSize, padding) ? fits : tooMany) = count;
  }
  return fits;
}

// Of the page widths that hold all of the groups, takes the one that costs the least texture memory.
PageLayout PackTightly(std::span<RegionGroup> groups, int pageSize, int padding) {
  // The full width is the fallback, as the caller has already seen the groups fit there.
  int bestWidth = pageSize;
  int leastArea = pageSize * pageSize;
  for (int width = pageSize; width > 0; width -= kWidthStep) {
    const auto page = TryPage(groups, width, pageSize, padding);
    if (!page || page->width * page->height >= leastArea) continue;
    leastArea = page->width * page->height;
    bestWidth = width;
  }
  // Packs again because later trials may have overwritten the positions of the best one.
  return TryPage(groups, bestWidth, pageSize, padding).value();
}

}  // namespace

// The group is a copy, so the trial positions never reach the caller.
bool FitsOnAPage(RegionGroup group, int pageSize, int padding) {
  return TryPage({&group, 1}, pageSize, pageSize, padding).has_value();
}

std::vector<PageLayout> PackPages(std::span<RegionGroup> groups, int pageSize, int padding) {
  std::vector<PageLayout> pages;
  for (size_t first = 0; first < groups.size(); first += pages.back().groupCount) {
    const size_t count = CountThatFit(groups.subspan(first), pageSize, padding);
    // A page without groups would not advance the loop, which would then never end.
    if (count == 0) throw std::logic_error("a group is larger than a page");
    pages.push_back(PackTightly(groups.subspan(first, count), pageSize, padding));
    pages.back().firstGroup = first;
  }
  return pages;
}

}  // namespace mg::bake
