// The tapping hand of the board's idle hints. Its fingertip is at its node's position, and it takes no
// touches.
#pragma once

#include "engine/anim/figure.h"
#include "ui/theme/theme.h"

namespace mg {

inline Node& BuildHintHand(Node& parent) {
  auto& hand = parent.AddChild("Hand").SetSorting(layer::kHud).Add<Figure>("hand");
  hand.Play("tap", true);
  return hand.node();
}

}  // namespace mg
