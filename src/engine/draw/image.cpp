/*
 * Draws a sprite in one of several ways, chosen in Image::Draw by fit, slicing and fill. The plain
 * case goes to the painter's own sprite drawing; the tiled, sliced and partly filled ones call
 * Begin once for the whole area and then send their pieces. Tiles and partial fills place the
 * sprite's content within its full size first, since the texture region covers the content alone.
 */
#include "engine/draw/image.h"

#include "engine/scene/node.h"

namespace mg {
namespace {

// Draws the part of a picture that lies within `window`.
void DrawPart(Painter& painter, const Rect& picture, const Rect& uv, const Rect& window, Color color) {
  const Rect part = picture.Intersection(window);
  if (part.IsEmpty()) return;
  // Texture coordinates follow the cut: a window that keeps the left quarter of the picture also
  // keeps the left quarter of its uv.
  const auto uvAt = [&](Vec2 point) { return uv.At((point - picture.min) / picture.Size()); };
  painter.Quad(part, {uvAt(part.min), uvAt(part.max)}, color);
}

// One triangle for each eighth of a turn, as each runs along a single side of the picture.
void DrawSector(Painter& painter, const Rect& picture, const Rect& uv, float turns, Color color) {
  const auto corner = [&](Vec2 fraction) { return Painter::Corner{picture.At(fraction), uv.At(fraction)}; };
  const auto onEdge = [&](float turn) {
    // Turn 0 points up, as y grows downwards, and turn 0.25 points right. Dividing by twice the
    // larger component moves the point onto the edge of the unit square: turn 0.125 gives (0.5,
    // -0.5) from the centre, the top right corner.
    const Vec2 direction(std::sin(turn * 2 * kPi), -std::cos(turn * 2 * kPi));
    return corner(0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
  };
  // For 0.3 turns this runs for eighths 0, 1 and 2, and the last triangle stops at 0.3 instead of
  // 0.375.
  for (int eighth = 0; eighth < turns * 8; ++eighth) {
    const Painter::Corner triangle[] = {corner(Vec2(0.5f)), onEdge(eighth / 8.f),
                                        onEdge(std::min(turns, (eighth + 1) / 8.f))};
    painter.Polygon(triangle, color);
  }
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) node().size = sprite->size;
}

void Image::Draw(Painter& painter) {
  if (!sprite || color.a <= 0 || fillAmount <= 0) return;
  const Sprite::Region& region = grey ? sprite->grey : sprite->region;
  if (!region.texture) return;
  if (backdrop && painter.TakeBackground(color)) return;
  // The order of these tests matters: tiling comes before slicing and takes no account of a
  // partial fill, and a sliced sprite with Fit::Origin is drawn like a plain one.
  if (fit == Fit::Tile) {
    DrawTiled(painter, region);
  } else if (sprite->IsSliced() && fit != Fit::Origin) {
    DrawSliced(painter, region);
  } else if (fillAmount < 1) {
    DrawFilled(painter, region);
  } else {
    painter.Draw(*sprite, Place(painter.rect), color, grey);
  }
}

Rect Image::Place(const Rect& rect) const {
  if (fit == Fit::Origin) return sprite->AroundOrigin();
  if (fit == Fit::Stretch) return rect;
  // The smaller ratio makes both sides fit: a 50 by 50 sprite in a 200 by 100 rectangle has ratios
  // 4 and 2 and becomes 100 by 100.
  const Vec2 ratio = rect.Size() / sprite->size;
  return Rect::Around(rect.Centre(), sprite->size * std::min(ratio.x, ratio.y));
}

void Image::DrawSliced(Painter& painter, const Sprite::Region& region) const {
  Rect outer = painter.rect;
  if (outer.IsEmpty()) return;
  // The borders shrink together where the rectangle is too small for them, so corners stay round.
  const Vec2 borders = sprite->slice.Total(), room = outer.Size() / glm::max(borders, Vec2(1));
  // Borders of 40 in a width of 20 shrink to half. The lower limit of 1 on the divisor covers a
  // sprite without borders along one axis.
  const float shrink = std::min({1.f, room.x, room.y});
  // The fill runs from the two borders alone up to the full size: with borders of 40 in a width of
  // 100, half filled is 70. Fill::Radial is treated as horizontal below.
  const Vec2 filled = glm::mix(borders * shrink, outer.Size(), std::min(fillAmount, 1.f));
  if (fill == Fill::Vertical) {
    outer.min.y = outer.max.y - filled.y;
  } else {
    outer.max.x = outer.min.x + filled.x;
  }
  if (!painter.Begin(*region.texture, outer)) return;

  const Vec2 before(sprite->slice.left, sprite->slice.top), after(sprite->slice.right, sprite->slice.bottom);
  // Four grid lines each way bound nine cells. The borders keep their size, apart from the
  // shrinking, and the middle takes up the rest.
  const Vec2 at[] = {outer.min, outer.min + before * shrink, outer.max - after * shrink, outer.max};
  const Vec2 uv[] = {region.uv.min, region.uv.At(before / sprite->size),
                     region.uv.At(1.f - after / sprite->size), region.uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
      // Cells without width or height occur where a border is zero or the middle has been squeezed
      // out.
      if (!cell.IsEmpty()) painter.Quad(cell, {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, color);
    }
  }
}

void Image::DrawTiled(Painter& painter, const Sprite::Region& region) const {
  const Rect& area = painter.rect;
  if (!painter.Begin(*region.texture, area)) return;
  // Rounded up, so that an area 250 wide gets three tiles of 100; DrawPart cuts the last to what
  // lies inside the area.
  const glm::ivec2 tiles(glm::ceil(area.Size() / sprite->size));
  for (int y = 0; y < tiles.y; ++y) {
    for (int x = 0; x < tiles.x; ++x) {
      const Vec2 corner = area.min + Vec2(x, y) * sprite->size;
      DrawPart(painter, {corner + sprite->content.min, corner + sprite->content.max}, region.uv, area, color);
    }
  }
}

void Image::DrawFilled(Painter& painter, const Sprite::Region& region) const {
  const Rect whole = Place(painter.rect);
  const Rect picture{whole.At(sprite->content.min / sprite->size),
                     whole.At(sprite->content.max / sprite->size)};
  if (!painter.Begin(*region.texture, picture)) return;
  // The fraction is measured along the content, not the full sprite, so margins do not delay the
  // fill. Vertical at 0.25 starts three quarters of the way down.
  switch (fill) {
    case Fill::Horizontal:
      return DrawPart(painter, picture, region.uv, {picture.min, picture.At({fillAmount, 1})}, color);
    case Fill::Vertical:
      return DrawPart(painter, picture, region.uv, {picture.At({0, 1 - fillAmount}), picture.max}, color);
    case Fill::Radial:
      return DrawSector(painter, picture, region.uv, fillAmount, color);
  }
}

}  // namespace mg
