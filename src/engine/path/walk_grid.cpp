/*
 * Samples an area into square cells and finds ways between points on them. FindPath moves the
 * start onto an open cell, lets Search find a chain of cell centres, then drops the centres that
 * IsClear shows can be bypassed. Search and IsClear share CanStep, so the shortened way obeys the
 * same rule about corners as the chain.
 */
#include "engine/path/walk_grid.h"

#include <limits>
#include <queue>
#include <utility>

namespace mg {
namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();
constexpr int kNone = -1;
constexpr glm::ivec2 kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

}  // namespace

WalkGrid::WalkGrid(const Rect& area, float cellSize, const std::function<bool(Vec2)>& isWalkable)
    : origin_(area.min), cellSize_(cellSize), size_(glm::ceil(area.Size() / cellSize)) {
  // Cells are added row by row, the order IndexOf expects. The size is rounded up, so a width of
  // 10 with cells of 4 gives 3 columns.
  for (int i = 0; i < size_.x * size_.y; ++i) open_.push_back(isWalkable(CentreOf(CellOf(i))));
}

std::optional<Vec2> WalkGrid::NearestWalkable(Vec2 point) const {
  if (IsWalkable(point)) return CentreOf(CellAt(point));
  std::optional<Vec2> nearest;
  float least = kFar;
  for (int i = 0; i < std::ssize(open_); ++i) {
    if (!open_[i]) continue;
    const Vec2 centre = CentreOf(CellOf(i));
    // On a tie the cell with the lower index stays.
    if (const float distance = glm::distance(centre, point); distance < least) {
      least = distance;
      nearest = centre;
    }
  }
  return nearest;
}

std::vector<Vec2> WalkGrid::FindPath(Vec2 from, Vec2 to) const {
  const auto start = NearestWalkable(from);
  if (!start) return {};
  std::vector<Vec2> points = Search(CellAt(*start), CellAt(to));
  // Search returns at least the start cell, so there is a last point. The exact target is added
  // only if its cell was reached; otherwise the way ends at the centre of the nearest reachable
  // cell.
  if (CellAt(points.back()) == CellAt(to)) points.push_back(to);

  // Pulls the way taut: a point is kept only when the one after it cannot be reached in a straight line.
  std::vector<Vec2> corners;
  for (size_t i = 0; i < points.size(); ++i) {
    // `from` is the last corner kept. The final point has none after it and is always kept. From a
    // closed cell IsClear fails at once, so the first centre is kept as well.
    if (i + 1 < points.size() && IsClear(from, points[i + 1])) continue;
    from = corners.emplace_back(points[i]);
  }
  return corners;
}

bool WalkGrid::IsOpen(Cell cell) const {
  // The bounds come before the index: in a grid 5 wide, cell (-1, 1) would otherwise read index 4,
  // the end of the row above.
  return cell.x >= 0 && cell.y >= 0 && cell.x < size_.x && cell.y < size_.y && open_[IndexOf(cell)];
}

// A diagonal step needs both cells beside it, so that no way brushes a corner.
bool WalkGrid::CanStep(Cell from, Cell step) const {
  return IsOpen(from + step) && IsOpen(from + Cell(step.x, 0)) && IsOpen(from + Cell(0, step.y));
}

// Visits every cell that the line crosses.
bool WalkGrid::IsClear(Vec2 from, Vec2 to) const {
  Cell cell = CellAt(from);
  const Cell last = CellAt(to), direction = glm::sign(last - cell);
  if (!IsOpen(cell)) return false;
  while (cell != last) {
    // How far along the line it leaves this cell, across each axis.
    const Vec2 corner = CentreOf(cell) + Vec2(direction) * (cellSize_ / 2);
    const auto exit = [&](int axis) {
      // An axis that has reached its last cell never leaves it, which also avoids dividing by
      // zero. With unit cells from (0.5, 0.5) to (2.5, 1.5), x exits at 0.25 and y at 0.5, so the
      // first step is along x; then y at 0.5 comes before x at 0.75.
      return cell[axis] == last[axis] ? kFar : (corner[axis] - from[axis]) / (to[axis] - from[axis]);
    };
    // Equal exits mean the line runs through a corner, and both axes step together.
    const Cell step = direction * Cell(exit(0) <= exit(1), exit(1) <= exit(0));
    if (!CanStep(cell, step)) return false;
    cell += step;
  }
  return true;
}

// A*, with the straight distance as its estimate.
std::vector<Vec2> WalkGrid::Search(Cell start, Cell goal) const {
  struct Visit {
    float cost = kFar;
    int previous = kNone;
    bool settled = false;
  };
  using Candidate = std::pair<float, int>;
  // Counted in cells, as are the costs. It never exceeds the real cost, so a cell's cost is final
  // once it is settled.
  const auto remaining = [&](int index) { return glm::distance(Vec2(CellOf(index)), Vec2(goal)); };

  std::vector<Visit> visits(open_.size());
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> frontier;
  int nearest = IndexOf(start);
  visits[nearest].cost = 0;
  frontier.emplace(0, nearest);
  // The goal is only compared, never used as an index, so it may be closed or outside the grid.
  // The search then runs through all cells it can reach, and `nearest` ends as the closest of
  // them.
  while (!frontier.empty() && CellOf(nearest) != goal) {
    const int index = frontier.top().second;
    frontier.pop();
    // A cell is queued again when a cheaper way to it turns up; the older entries are skipped
    // here.
    if (std::exchange(visits[index].settled, true)) continue;
    if (remaining(index) < remaining(nearest)) nearest = index;
    for (const Cell step : kSteps) {
      if (!CanStep(CellOf(index), step)) continue;
      const int next = IndexOf(CellOf(index) + step);
      const float cost = visits[index].cost + glm::length(Vec2(step));
      if (visits[next].settled || cost >= visits[next].cost) continue;
      visits[next] = {cost, index};
      frontier.emplace(cost + remaining(next), next);
    }
  }

  std::vector<Vec2> centres;
  for (int index = nearest; index != kNone; index = visits[index].previous) {
    centres.push_back(CentreOf(CellOf(index)));
  }
  std::ranges::reverse(centres);
  return centres;
}

}  // namespace mg
