// A sample of touch handling: logs the taps on its node, and moves or turns `player` by swipes across it.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace mg {

class YvEasyController : public Component, public IPressHandler {
 public:
  Ref<Node> player;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void Turn(float degrees);

  double lastTapTime_ = 0;
  int tapCount_ = 0;
  float yaw_ = 0;
};

}  // namespace mg
