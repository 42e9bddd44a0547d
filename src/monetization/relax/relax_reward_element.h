// One step of the relax corner's ladder: its number, its reward, and whether it is done, next or ahead.
#pragma once

#include <array>

#include "engine/scene/node.h"

namespace mg {

class Image;
class Label;
class RewardElement;
struct Pack;
struct Sprite;

class RelaxRewardElement : public Component {
 public:
  int index = 0;  // from 0
  Ref<RewardElement> cell;
  Ref<Node> light, light2;  // Both mark the next step.
  Ref<Node> doneMark;
  Ref<Label> indexText;
  Ref<Image> indexBackground;
  std::array<const Sprite*, 2> indexSprites{};  // ahead, reached

  // Shows the step's first entry.
  void Init(const Pack& step);
};

}  // namespace mg
