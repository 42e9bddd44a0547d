// Points, rectangles, colours and 2D transforms. Lengths are reference pixels; y grows downwards.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

namespace mg {

using Vec2 = glm::vec2;

// The screen that everything is laid out for.
inline constexpr Vec2 kReferenceSize{1080, 1920};
// Pixels in one world unit, the measure of scatters, speeds and camera sizes.
inline constexpr float kUnit = 100;
inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * kPi / 180; }

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
};

// Holds its min edges but not its max edges, so of two rectangles side by side only one contains a
// point on the shared edge.
struct Rect {
  Vec2 min{0}, max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  // A rectangle whose max lies before its min is empty too; Intersection relies on this for
  // rectangles that lie apart.
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
  // Edges may coincide here, so a rectangle contains itself.
  bool Contains(const Rect& r) const {
    return r.min.x >= min.x && r.min.y >= min.y && r.max.x <= max.x && r.max.y <= max.y;
  }
  // Rectangles that only touch share an area of zero width, which does not count as overlap.
  bool Overlaps(const Rect& r) const { return !Intersection(r).IsEmpty(); }
  // Spans of 0 to 10 and 20 to 30 give a min of 20 and a max of 10, which IsEmpty reports as
  // empty.
  Rect Intersection(const Rect& r) const {
    return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)},
            {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
  }
  // Negative insets make the rectangle larger.
  Rect Inset(const Insets& by) const {
    return {min + Vec2(by.left, by.top), max - Vec2(by.right, by.bottom)};
  }
  bool operator==(const Rect&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Color::Hex(0xfff8ea)
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // Shifts bind tighter than the mask, so each channel is moved down first and then cut to a
    // byte: 0xfff8ea gives 255, 248 and 234.
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
// White without alpha, so that a mix between this and kWhite changes the alpha alone.
inline constexpr Color kClear{1, 1, 1, 0};

// Does not clamp t: values outside 0 to 1 go past the two colours.
constexpr Color Mix(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

// Maps a point p to x * p.x + y * p.y + origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  // Scales, then turns clockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(Radians(degrees)), cosine = std::cos(Radians(degrees));
    // With y pointing down, 90 degrees takes (1, 0) to (0, 1), which is a clockwise turn on the
    // screen.
    return {{cosine * scale.x, sine * scale.x}, {-sine * scale.y, cosine * scale.y}, position};
  }
  // Leaves the origin out, as a direction or an offset must not be moved.
  Vec2 Direction(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
  Vec2 operator()(Vec2 p) const {
    return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y};
  }
  // Applies `inner` first. Its axes are directions, but its origin is a point and so takes this
  // transform's move as well.
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
  }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  // A transform that collapses the plane has no inverse; it gives one that maps everything to zero.
  Affine Inverse() const {
    const float det = Determinant();
    if (det == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / det, Vec2(-y.x, x.x) / det, Vec2(0)};
    // Needs the inverse axes set above. For a scale of 2 and an origin of (10, 0) they are 0.5 and
    // the new origin is (-5, 0), so 14 goes back to 2.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
  // The upright rectangle around the transformed one. The centre maps to the centre, and the
  // absolute extents of both axes add up: 4 by 2 turned by 90 degrees becomes 2 by 4.
  Rect Bounds(const Rect& rect) const {
    const Vec2 centre = (*this)(rect.Centre()), size = rect.Size();
    return Rect::Around(centre, {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                 std::abs(x.y * size.x) + std::abs(y.y * size.y)});
  }
};

}  // namespace mg
