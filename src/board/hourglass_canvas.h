// The root of a small popup of the board screen that only knows how to go away.
#pragma once

#include "engine/anim/animator.h"

namespace mg {

class HourglassCanvas : public Component {
 public:
  void OnHide() {
    if (auto* animator = node().GetInChildren<Animator>()) animator->Play("Disappear");
    node().Destroy();
  }
};

}  // namespace mg
