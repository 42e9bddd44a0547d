// One entry of a reward list as a picture: its icon and its amount. BuildRewardCell in reward_view.h makes
// one of any size.
#pragma once

#include "core/records/key_value.h"
#include "engine/scene/node.h"

namespace mg {

class Image;
class Label;
struct Sprite;

class RewardElement : public Component {
 public:
  KeyValue reward;
  Ref<Image> rewardIcon;
  Ref<Label> rewardAmount;
  Ref<Node> effect;  // only the reward popup's cells have one

  // A cell of the reward popup.
  static RewardElement& Spawn(const KeyValue& reward, Node& parent);

  void SetReward(KeyValue entry);
  void DissableEffect();
  const Sprite* GetSprite() const;
};

}  // namespace mg
