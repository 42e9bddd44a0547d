#include "meta/decoration/bubble_spread.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace mg {
namespace {

constexpr int kAnglesPerRing = 12;
constexpr float kRingStep = 1 / 3.f;  // Of the spacing.

bool IsClear(Vec2 spot, std::span<const Vec2> placed, float spacing) {
  return std::ranges::all_of(placed, [&](Vec2 other) { return glm::distance(spot, other) >= spacing; });
}

// The candidates of a ring, from straight above, then either side in turn, down to straight below.
Vec2 OnRing(Vec2 anchor, float radius, int index) {
  const int side = index % 2 == 0 ? 1 : -1;
  const float angle = -kPi / 2 + static_cast<float>(side * ((index + 1) / 2)) * (2 * kPi / kAnglesPerRing);
  return anchor + radius * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace

std::vector<Vec2> SpreadBubbles(std::span<const Vec2> anchors, float spacing) {
  std::vector<size_t> order(anchors.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::ranges::sort(order, [&](size_t a, size_t b) {
    return std::tuple(anchors[a].y, anchors[a].x, a) < std::tuple(anchors[b].y, anchors[b].x, b);
  });
  std::vector<Vec2> spots(anchors.size());
  std::vector<Vec2> placed;
  placed.reserve(anchors.size());
  for (const size_t index : order) {
    const Vec2 anchor = anchors[index];
    Vec2 spot = anchor;
    // Far enough out, a ring is clear of everything placed, so this ends.
    for (int ring = 1; !IsClear(spot, placed, spacing); ++ring) {
      for (int candidate = 0; candidate < kAnglesPerRing; ++candidate) {
        spot = OnRing(anchor, static_cast<float>(ring) * kRingStep * spacing, candidate);
        if (IsClear(spot, placed, spacing)) break;
      }
    }
    spots[index] = spot;
    placed.push_back(spot);
  }
  return spots;
}

}  // namespace mg
