/*
 * Lays copies of one sprite at the given offsets; drawing, touch test and bounds agree because all
 * three mirror about the node's origin.
 */
#include "meta/decoration/piece_drawing.h"

namespace mg {

Rect PieceDrawing::CopyRect(Vec2 offset) const {
  Rect content{sprite->content.min - sprite->origin, sprite->content.max - sprite->origin};
  // Mirroring swaps the edges as well as their signs, so that min stays below max: -10 to 30
  // becomes -30 to 10.
  if (mirrored) content = {{-content.max.x, content.min.y}, {-content.min.x, content.max.y}};
  return {content.min + offset, content.max + offset};
}

bool PieceDrawing::Contains(Vec2 local) const {
  if (!sprite) return false;
  return std::ranges::any_of(repeats, [&](Vec2 offset) { return CopyRect(offset).Contains(local); });
}

Rect PieceDrawing::Bounds() const {
  if (!sprite) return {};
  // Needs at least one offset.
  Rect bounds = CopyRect(repeats.front());
  for (const Vec2 offset : repeats) {
    const Rect copy = CopyRect(offset);
    bounds = {glm::min(bounds.min, copy.min), glm::max(bounds.max, copy.max)};
  }
  return bounds;
}

void PieceDrawing::Draw(Painter& painter) {
  if (!sprite) return;
  const Vec2 flip(mirrored ? -1 : 1, 1);
  for (const Vec2 offset : repeats) painter.Draw(*sprite, Affine::From(offset, 0, flip), color);
}

}  // namespace mg
