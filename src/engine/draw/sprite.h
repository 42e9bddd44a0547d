// The pictures of the baked atlases, found by name.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/draw/texture.h"

namespace mg {

struct Sprite {
  struct Region {
    const Texture* texture = nullptr;  // Null when there is nothing to draw.
    Rect uv;
  };

  std::string name;
  Vec2 size{0};    // In reference pixels.
  Vec2 origin{0};  // The drawing's foot or joint, from its top left.
  Rect content;    // The part of `size` that is not transparent; the regions show this part.
  Insets slice;    // The fixed borders of a nine-slice.
  Region region;
  Region grey;  // The same as `region` where no grey look was baked.

  bool IsSliced() const { return slice.Total() != Vec2(0); }
  // Where the picture lies when its origin is put at (0, 0).
  Rect AroundOrigin() const { return {-origin, size - origin}; }
  // Shows the whole of a texture, which must outlive the sprite.
  static Sprite Of(const Texture& texture);
};

// Null for an empty name. An unknown name is logged once and gives null. Sprites live as long as the stage.
const Sprite* FindSprite(std::string_view name);
bool HasSprite(std::string_view name);

}  // namespace mg
