/*
 * Turns sprites and polygons from local coordinates into coloured triangles, cut to the clip
 * rectangle. Begin must come before Quad or Polygon: it picks the batch they write to and decides
 * whether they need cutting. That batch pointer holds only until the list is next asked for one,
 * so the pieces of one shape must follow their Begin directly.
 */
#include "engine/draw/graphic.h"

#include <cmath>

namespace mg {
namespace {

// Eight corners, and one more for each side of the clip rectangle.
struct Outline {
  std::array<Vertex, 12> corners;
  size_t count = 0;
};

std::array<uint8_t, 4> Bytes(Color color, float alpha) {
  const auto byte = [](float value) {
    // Without the clamp, a value above 1 would not fit the byte. An alpha of 0.25 gives 64.
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a * alpha)};
}

// Keeps the part whose coordinate `axis` lies on the `side` (1 or -1) of `limit`.
Outline Cut(const Outline& whole, int axis, float limit, float side) {
  Outline kept;
  // One side adds at most two corners, so the second condition keeps the writes within the array.
  for (size_t i = 0; i < whole.count && kept.count + 2 <= kept.corners.size(); ++i) {
    const Vertex &from = whole.corners[i], &to = whole.corners[(i + 1) % whole.count];
    const float fromDepth = (from.position[axis] - limit) * side,
                toDepth = (to.position[axis] - limit) * side;
    if (fromDepth >= 0) kept.corners[kept.count++] = from;
    if ((fromDepth >= 0) != (toDepth >= 0)) {
      // The depths have opposite signs here, so the divisor is not zero. From 30 to -10, the
      // crossing lies at 30 / 40 = 0.75 of the way.
      const float t = fromDepth / (fromDepth - toDepth);
      kept.corners[kept.count++] = {glm::mix(from.position, to.position, t), from.color,
                                    glm::mix(from.uv, to.uv, t)};
    }
  }
  return kept;
}

}  // namespace

void Painter::Draw(const Sprite& sprite, const Rect& where, Color color, bool grey) {
  const Sprite::Region& region = grey ? sprite.grey : sprite.region;
  if (!region.texture || color.a <= 0) return;
  // The texture holds only the sprite's content. For a sprite 100 wide with content from 10 to 90,
  // a target 200 wide is drawn on from 20 to 180.
  const Rect content{where.At(sprite.content.min / sprite.size), where.At(sprite.content.max / sprite.size)};
  if (Begin(*region.texture, content)) Quad(content, region.uv, color);
}

void Painter::Draw(const Sprite& sprite, const Affine& local, Color color, bool grey) {
  // Works on a copy, so the caller's transform and batch stay as they were.
  Painter part = *this;
  part.transform = transform * local;
  part.Draw(sprite, sprite.AroundOrigin(), color, grey);
}

bool Painter::TakeBackground(Color color) const {
  // The bounds of a turned rectangle take in more than it covers, so they could contain the screen
  // while its corners stay bare.
  const bool upright = transform.x.y == 0 && transform.y.x == 0;
  return upright && list.TakeBackground(transform.Bounds(rect), Bytes(color, alpha));
}

bool Painter::Begin(const Texture& texture, const Rect& bounds) {
  const Rect onScreen = transform.Bounds(bounds);
  const Rect visible = onScreen.Intersection(clip);
  // Written so that a coordinate that is not a number counts as unseen.
  if (!(visible.max.x > visible.min.x && visible.max.y > visible.min.y)) return false;
  // A shape wholly inside the clip comes out of the intersection unchanged, and Polygon can skip
  // the cutting.
  needsClipping = visible != onScreen;
  batch = &list.BatchFor(texture, visible);
  return true;
}

void Painter::Quad(const Rect& where, const Rect& uv, Color color) {
  const Corner corners[] = {{where.min, uv.min},
                            {{where.max.x, where.min.y}, {uv.max.x, uv.min.y}},
                            {where.max, uv.max},
                            {{where.min.x, where.max.y}, {uv.min.x, uv.max.y}}};
  Polygon(corners, color);
}

void Painter::Polygon(std::span<const Corner> corners, Color color) {
  const auto bytes = Bytes(color, alpha);
  Outline outline;
  for (const Corner& corner : corners)
    outline.corners[outline.count++] = {transform(corner.position), bytes, corner.uv};
  if (needsClipping) {
    for (int axis : {0, 1}) outline = Cut(Cut(outline, axis, clip.min[axis], 1), axis, clip.max[axis], -1);
  }
  // A shape can miss the clip even though its bounds meet it, which leaves no corners.
  if (outline.count >= 3) batch->AddFan({outline.corners.data(), outline.count});
}

}  // namespace mg
