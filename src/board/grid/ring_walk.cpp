#include "board/grid/ring_walk.h"

#include "core/helpers/lists.h"

namespace mg {
namespace {

// One straight stretch of a ring; its length is counted in radii.
struct Leg {
  int dx, dy, length;
};
constexpr Leg kRing[] = {{0, 1, 1}, {-1, 0, 2}, {0, -1, 2}, {1, 0, 2}, {0, 1, 1}};

}  // namespace

std::optional<Point> NearestFreePoint(Point centre, const std::vector<int>& free) {
  for (int radius = 1; radius < Point::kMaxX; ++radius) {
    Point at(centre.X + radius, centre.Y);
    for (const Leg& leg : kRing) {
      for (int step = 0; step < leg.length * radius; ++step) {
        if (at.IsOnGrid() && Contains(free, at.ToArrayIndex())) return at;
        at = Point(at.X + leg.dx, at.Y + leg.dy);
      }
    }
  }
  return std::nullopt;
}

}  // namespace mg
