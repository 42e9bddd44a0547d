/*
 * Free functions without state of their own. The two RotatePointAroundPivot overloads that take
 * angles build a quaternion and pass it to the third, and the random helpers draw from mg::Random.
 */
#include "core/tools/yv_maths.h"

#include <glm/gtc/quaternion.hpp>
#include <numeric>

namespace Tollbeck::Tools::YvMaths {
namespace {

glm::quat Turn(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

}  // namespace

Vec3 RoundVector3(Vec3 vector) {
  return {std::nearbyint(vector.x), std::nearbyint(vector.y), std::nearbyint(vector.z)};
}

Vec3 RandomVector3(Vec3 minimum, Vec3 maximum) {
  using mg::Random;
  return {Random::Range(minimum.x, maximum.x), Random::Range(minimum.y, maximum.y),
          Random::Range(minimum.z, maximum.z)};
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, float angle) {
  // The detour through a Vec2 drops z.
  return Vector2ToVector3(RotatePointAroundPivot(point, pivot, Turn(angle, {0, 0, 1})));
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 eulerAngles) {
  return RotatePointAroundPivot(
      point, pivot,
      Turn(eulerAngles.y, {0, 1, 0}) * Turn(eulerAngles.x, {1, 0, 0}) * Turn(eulerAngles.z, {0, 0, 1}));
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, glm::quat quaternion) {
  return quaternion * (point - pivot) + pivot;
}

float AngleBetween(Vec2 vectorA, Vec2 vectorB) {
  const float lengths = glm::length(vectorA) * glm::length(vectorB);
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine just past 1, where acos would give NaN, hence the clamp.
  const float angle = glm::degrees(std::acos(std::clamp(glm::dot(vectorA, vectorB) / lengths, -1.f, 1.f)));
  // The sign of the cross product tells the side: from (0, 1) to (1, 0) it is -1 and the angle
  // stays 90, while the other way round it is 1 and gives 360 - 90 = 270.
  return vectorA.x * vectorB.y - vectorA.y * vectorB.x > 0 ? 360 - angle : angle;
}

float CalculateAngle(Vec2 velocity) {
  // A zero velocity counts as straight up.
  if (velocity.x == 0) return velocity.y < 0 ? 180 : 0;
  if (velocity.x > 0 && velocity.y == 0) return 270;
  return glm::degrees(std::atan2(-velocity.x, velocity.y));
}

int Sum(std::span<const int> thingsToAdd) {
  return std::accumulate(thingsToAdd.begin(), thingsToAdd.end(), 0);
}

int RollADice(int numberOfSides) { return mg::Random::Range(0, numberOfSides) + 1; }

bool Chance(int percent) { return mg::Random::Range(0, 100) < percent; }

float Approach(float from, float to, float amount) {
  return from < to ? std::min(from + amount, to) : std::max(from - amount, to);
}

// A and B must differ. x is not clamped, so Remap(15, 0, 10, 0, 100) gives 150.
float Remap(float x, float A, float B, float C, float D) { return C + (x - A) / (B - A) * (D - C); }

float RoundToClosest(float value, std::span<const float> possibleValues) {
  if (possibleValues.empty()) return 0;
  return std::ranges::min(possibleValues, {}, [=](float candidate) { return std::abs(candidate - value); });
}

std::vector<double> SolveCubicFunction(double a, double b, double c, double d) {
  // Substituting x = (t - b) / (3a) leaves t³ - 3·d0·t - d1 = 0, which the branches below solve by
  // the triple-angle formulas of sinh, cosh and cos. For x³ - 6x² + 11x - 6, d0 is 3 and d1 is 0,
  // so k is 0, the angle is 30 degrees and the roots come out as 3, 2 and 1.
  const double d0 = b * b - 3 * a * c;
  const double d1 = 9 * a * b * c - 2 * b * b * b - 27 * a * a * d;
  if (d0 == 0) return {(std::cbrt(d1) - b) / (3 * a)};

  const double radius = 2 * std::sqrt(std::abs(d0));
  const double k = d1 / (radius * std::abs(d0));
  const auto root = [=](double along) { return (radius * along - b) / (3 * a); };
  if (d0 < 0) return {root(std::sinh(std::asinh(k) / 3))};
  if (std::abs(k) > 1) return {root(std::copysign(std::cosh(std::acosh(std::abs(k)) / 3), k))};
  const double angle = std::acos(k) / 3, third = 2 * std::numbers::pi / 3;
  // When k is 1 or -1 two of these coincide, and the double root is listed twice.
  return {root(std::cos(angle)), root(std::cos(angle - third)), root(std::cos(angle + third))};
}

}  // namespace Tollbeck::Tools::YvMaths
