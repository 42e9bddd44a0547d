// A component that draws, and the painter it draws with.
#pragma once

#include <span>

#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace mg {

// Turns shapes in a node's local coordinates into clipped triangles of the draw list. A copy with another
// `transform` draws a part that moves on its own.
struct Painter {
  struct Corner {
    Vec2 position;
    Vec2 uv;
  };

  DrawList& list;
  Affine transform;  // From local coordinates to screen pixels.
  Rect rect;         // The node's own rectangle.
  Rect clip;         // In screen pixels.
  float alpha = 1;

  // Stretches the whole sprite over `where`.
  void Draw(const Sprite& sprite, const Rect& where, Color color = kWhite, bool grey = false);
  // Draws the sprite at its own size, its origin placed by `local`.
  void Draw(const Sprite& sprite, const Affine& local, Color color = kWhite, bool grey = false);

  // Makes a colour that fills the node's rectangle the background of the whole list, when the list lets it
  // (DrawList::TakeBackground). Tells whether it did; if not, the caller draws it.
  bool TakeBackground(Color color) const;

  // For shapes of several pieces: Begin tells whether anything within `bounds` can be seen, and if so the
  // pieces follow.
  bool Begin(const Texture& texture, const Rect& bounds);
  void Quad(const Rect& where, const Rect& uv, Color color);
  // A convex polygon of at most eight corners.
  void Polygon(std::span<const Corner> corners, Color color);

  DrawList::Batch* batch = nullptr;
  bool needsClipping = false;
};

class Graphic : public Component {
 public:
  virtual void Draw(Painter& painter) = 0;
};

}  // namespace mg
