// Components that place their node's shown children every frame. They keep each child's size.
#pragma once

#include "engine/scene/node.h"

namespace mg {

enum class Axis { Horizontal, Vertical };

// A row or a column. Across the axis a child that stretches (Node::Top, Node::Fill) is left as it is.
class LinearLayout : public Component {
 public:
  explicit LinearLayout(Axis axis, float spacing = 0, Vec2 align = anchor::kCentre)
      : axis(axis), spacing(spacing), align(align) {}

  Axis axis;
  float spacing;
  Vec2 align;  // Where the children stand when there is room to spare; one of the anchors.
  Insets padding;
  bool fitsContent = false;  // The node's length along the axis follows the children.

  void Arrange() override;
};

// Rows of `columns` equal cells, from the top, centred in the node. Children take the cell's size.
class GridLayout : public Component {
 public:
  GridLayout(int columns, Vec2 cellSize, Vec2 spacing = Vec2(0))
      : columns(columns), cellSize(cellSize), spacing(spacing) {}

  int columns;
  Vec2 cellSize;
  Vec2 spacing;
  Insets padding;
  bool centresLastRow = false;
  bool fitsContent = false;  // The node's height follows the rows.

  void Arrange() override;
};

}  // namespace mg
