// Draws one sprite at several offsets, mirrored or not: a piece of furniture made of repeated tiles, or a
// strip of trees. It is also what a touch on the piece is tested against.
#pragma once

#include <vector>

#include "engine/draw/graphic.h"

namespace mg {

class PieceDrawing : public Graphic {
 public:
  const Sprite* sprite = nullptr;
  std::vector<Vec2> repeats{Vec2(0)};
  bool mirrored = false;
  Color color;

  // Whether the point, in the node's coordinates, falls on the visible part of a copy.
  bool Contains(Vec2 local) const;
  // Around all copies, in the node's coordinates.
  Rect Bounds() const;

  void Draw(Painter& painter) override;

 private:
  Rect CopyRect(Vec2 offset) const;
};

// Marks a skin whose copies tile the ground, so that a new look is laid before the old one goes.
class TileMapRenderer : public Component {};

}  // namespace mg
