// Keeps its node, which should fill the screen, clear of notches. On a tall screen without any it gives up a
// quarter of the extra height at each end, which keeps the interface within reach. It follows the window.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class SafeArea : public Component {
 public:
  bool shouldMoveBottom = true;

  void Awake() override { Arrange(); }
  void Arrange() override;

 private:
  // `safeArea` is in screen pixels.
  void Apply(const Rect& safeArea, Vec2 screen);
};

}  // namespace mg
