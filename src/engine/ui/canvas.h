// A screenful of interface. The canvas covers the stage and scales what is in it, so that its children can
// be laid out in the pixels of a reference screen.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace mg {

class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution = kReferenceSize;
  // 0 fits the reference's width to the screen and 1 its height; values outside count as the nearer end.
  // Unset, the whole reference fits, as on the stage itself.
  std::optional<float> matchWidthOrHeight;

  void Awake() override { node().Arrange(); }
  void Arrange() override {
    const Vec2 room = node().Parent()->Size(), ratio = room / referenceResolution;
    const float match = std::clamp(matchWidthOrHeight.value_or(ratio.y < ratio.x), 0.f, 1.f);
    const float scale = std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
    node().Anchor(anchor::kCentre).Sized(room / scale).scale = Vec2(scale);
  }
};

}  // namespace mg
