// Flies its node to a target along a quickening, bent path, calls back and destroys it. Set it up in the
// frame in which it is made.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace mg {

class CurveMove : public Component {
 public:
  Curve animationCurve;  // The sideways offset in world units, over the progress from 0 to 1.
  Vec2 destination{0};
  Vec2 start{0};
  float duration = 0;
  std::function<void()> CallBack;  // Wrap it in BoundTo if it may outlive what it uses.
  float Delay = 0;
  bool moveRandomPost = true;  // Pops up and scatters before the flight.

  void SetUpData(Vec2 Target, Vec2 startPos, float duration, float delayTime, std::function<void()> CallBack,
                 bool moveRandomPost);

 private:
  void Start() override { StartRoutine(Run()); }
  Routine Run();
  Routine Scatter();
  Routine Fly();
};

}  // namespace mg
