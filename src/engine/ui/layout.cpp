/*
 * Places the shown children in two passes, the first to measure or count them and the second to
 * position them. A node that fits its content is resized in between, so the second pass works with
 * the new size.
 */
#include "engine/ui/layout.h"

namespace mg {
namespace {

template <class Visit>
void ForEachPlaced(const Node& parent, Visit visit) {
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    if (Node& child = parent.Child(i); child.IsActive() && !child.ignoresLayout) visit(child);
  }
}

// Puts the child's leading edge `offset` from its parent's, along one axis.
void PlaceEdge(Node& child, int axis, float offset) {
  child.anchorMin[axis] = child.anchorMax[axis] = 0;
  // Position is that of the pivot: offset 10, size 40 and pivot 0.5 give 30.
  child.position[axis] = offset + child.size[axis] * child.pivot[axis];
}

}  // namespace

void LinearLayout::Arrange() {
  const int along = static_cast<int>(axis), across = 1 - along;
  // Starts one spacing short, as every child adds one: three of 20 with spacing 5 make 70. Without
  // children the clamp gives 0.
  float length = -spacing;
  ForEachPlaced(node(), [&](Node& child) { length += child.size[along] + spacing; });
  length = std::max(length, 0.f);
  if (fitsContent) node().size[along] = length + padding.Total()[along];

  const Rect room = Rect{Vec2(0), node().Size()}.Inset(padding);
  float offset = room.min[along] + (room.Size()[along] - length) * align[along];
  ForEachPlaced(node(), [&](Node& child) {
    PlaceEdge(child, along, offset);
    offset += child.size[along] + spacing;
    if (child.anchorMin[across] != child.anchorMax[across]) return;
    PlaceEdge(child, across, room.min[across] + (room.Size()[across] - child.size[across]) * align[across]);
  });
}

void GridLayout::Arrange() {
  int count = 0;
  ForEachPlaced(node(), [&](Node&) { ++count; });
  const Vec2 step = cellSize + spacing;
  // Rounds up, so 7 children in 3 columns take 3 rows. `columns` must be at least 1.
  const int rows = (count + columns - 1) / columns;
  if (fitsContent) node().size.y = std::max(rows * step.y - spacing.y, 0.f) + padding.Total().y;

  const float middle = (node().Size().x + padding.left - padding.right) / 2;
  int index = 0;
  ForEachPlaced(node(), [&](Node& child) {
    const int row = index / columns, column = index++ % columns;
    // In that example the last row holds 1 child, which is centred alone.
    const int inRow = centresLastRow ? std::min(columns, count - row * columns) : columns;
    child.size = cellSize;
    PlaceEdge(child, 0, middle - (inRow * step.x - spacing.x) / 2 + column * step.x);
    PlaceEdge(child, 1, padding.top + row * step.y);
  });
}

}  // namespace mg
