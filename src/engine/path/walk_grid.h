// The ground of a scene as square cells that can or cannot be walked on, and the ways across it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"

namespace mg {

class WalkGrid {
 public:
  // `isWalkable` is asked once about the centre of each cell. Nothing outside `area` is walkable.
  WalkGrid(const Rect& area, float cellSize, const std::function<bool(Vec2)>& isWalkable);

  bool IsWalkable(Vec2 point) const { return IsOpen(CellAt(point)); }
  // The centre of the nearest walkable cell; none only when there is no such cell at all.
  std::optional<Vec2> NearestWalkable(Vec2 point) const;
  // The corners of a short way, ending at `to`, or as near to it as one can get. A start that is not
  // walkable first steps onto the nearest cell that is.
  std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

 private:
  using Cell = glm::ivec2;

  Cell CellAt(Vec2 point) const { return Cell(glm::floor((point - origin_) / cellSize_)); }
  Vec2 CentreOf(Cell cell) const { return origin_ + (Vec2(cell) + 0.5f) * cellSize_; }
  int IndexOf(Cell cell) const { return cell.y * size_.x + cell.x; }
  Cell CellOf(int index) const { return {index % size_.x, index / size_.x}; }
  bool IsOpen(Cell cell) const;
  bool CanStep(Cell from, Cell step) const;
  bool IsClear(Vec2 from, Vec2 to) const;
  // The cell centres from `start` to `goal`, or to the reachable cell nearest to it.
  std::vector<Vec2> Search(Cell start, Cell goal) const;

  Vec2 origin_;
  float cellSize_;
  Cell size_;
  std::vector<bool> open_;
};

}  // namespace mg
