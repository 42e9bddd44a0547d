// General maths for tools and prototypes. Angles are in degrees, and here y points up.
#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <stack>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/host/random.h"

namespace Tollbeck::Tools::YvMaths {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline Vec2 Vector3ToVector2(Vec3 target) { return target; }
inline Vec3 Vector2ToVector3(Vec2 target, float newZValue = 0) { return {target, newZValue}; }
// Halves go to the even neighbour.
Vec3 RoundVector3(Vec3 vector);
Vec3 RandomVector3(Vec3 minimum, Vec3 maximum);

// Counter-clockwise in the x-y plane; the result has z = 0.
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, float angle);
// About z, then x, then y.
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 eulerAngles);
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, glm::quat quaternion);
// From 0 to 360, clockwise from A to B.
float AngleBetween(Vec2 vectorA, Vec2 vectorB);
// Counter-clockwise from straight up: to 180 on the left, to -180 on the right, but 270 for straight right.
float CalculateAngle(Vec2 velocity);

int Sum(std::span<const int> thingsToAdd);
int RollADice(int numberOfSides);
bool Chance(int percent);
// Moves by `amount` towards `to` without passing it.
float Approach(float from, float to, float amount);
// Maps x from the range A..B onto C..D.
float Remap(float x, float A, float B, float C, float D);
// The earliest of the nearest values, or 0 when there are none.
float RoundToClosest(float value, std::span<const float> possibleValues);
// The real roots of ax³ + bx² + cx + d, for a other than 0.
std::vector<double> SolveCubicFunction(double a, double b, double c, double d);

template <class T>
T Clone(const T& source) {
  return source;
}

// With repetition.
template <class T>
std::vector<T> GetRandom(const std::vector<T>& List, int Number) {
  std::vector<T> drawn;
  for (int i = 0; i < Number; ++i) drawn.push_back(mg::Random::Pick(List));
  return drawn;
}

// Gives fewer when the list has fewer different elements.
template <class T>
std::vector<T> GetRandomNoDuplicate(std::vector<T> List, int Number) {
  mg::Random::Shuffle(List);
  std::vector<T> drawn;
  for (T& element : List) {
    if (std::ssize(drawn) < Number && std::ranges::find(drawn, element) == drawn.end())
      drawn.push_back(std::move(element));
  }
  return drawn;
}

template <class T>
void Shuffle(std::stack<T>& stack) {
  std::vector<T> elements;
  for (; !stack.empty(); stack.pop()) elements.push_back(std::move(stack.top()));
  mg::Random::Shuffle(elements);
  for (T& element : elements) stack.push(std::move(element));
}

}  // namespace Tollbeck::Tools::YvMaths
