// Shows a sprite in its node's rectangle.
#pragma once

#include "engine/draw/graphic.h"

namespace mg {

class Image : public Graphic {
 public:
  enum class Fit {
    Contain,  // As large as fits, keeping its shape. A nine-slice covers the rectangle instead.
    Stretch,
    Tile,    // Repeats at its own size from the top left.
    Origin,  // At its own size with its origin on the node's pivot, whatever the rectangle.
  };
  enum class Fill {
    Horizontal,  // From the left. A nine-slice grows shorter and keeps its round ends.
    Vertical,    // From the bottom.
    Radial,      // Clockwise from twelve o'clock.
  };

  Image() = default;
  explicit Image(std::string_view spriteName, Fit fit = Fit::Contain)
      : sprite(FindSprite(spriteName)), fit(fit) {}

  const Sprite* sprite = nullptr;
  Fit fit = Fit::Contain;
  Color color;
  bool grey = false;
  Fill fill = Fill::Horizontal;
  float fillAmount = 1;
  // The sprite is one colour throughout and lies under everything, so that filling the whole screen it can
  // be the colour the screen is cleared to instead.
  bool backdrop = false;

  void SetSprite(std::string_view spriteName) { sprite = FindSprite(spriteName); }
  // Gives the node the sprite's own size.
  void SetNativeSize();

  void Draw(Painter& painter) override;

 private:
  Rect Place(const Rect& rect) const;
  void DrawSliced(Painter& painter, const Sprite::Region& region) const;
  void DrawTiled(Painter& painter, const Sprite::Region& region) const;
  void DrawFilled(Painter& painter, const Sprite::Region& region) const;
};

}  // namespace mg
