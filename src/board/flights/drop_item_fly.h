// A simple flight: along a quadratic curve through a random middle point, after which the node is destroyed.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace mg {

class DropItemFly : public Component {
 public:
  // `target` is a point of the stage. At speed 1 the whole curve takes half a second.
  void DOMove(Vec2 target, float speed, std::function<void()> callback);
  static Vec2 CalculateQuadraticBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2);

 private:
  Routine Fly(Vec2 target, float speed, std::function<void()> callback);
};

}  // namespace mg
