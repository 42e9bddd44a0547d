// One stop on the way to a milestone: passed, the present one, or still ahead.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class MileStoneItemController : public Component {
 public:
  static constexpr int kPassed = 1, kCurrent = 2, kLocked = 3;

  Ref<Node> GoTick, GoCurrent, GoLock;

  void SetUpData(int status) {
    GoTick->SetActive(status == kPassed);
    GoCurrent->SetActive(status == kCurrent);
    GoLock->SetActive(status == kLocked);
  }
};

}  // namespace mg
