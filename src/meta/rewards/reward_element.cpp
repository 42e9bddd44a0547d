/*
 * Makes and fills the picture of one reward, and keeps the entry itself so that others can read it
 * from the cell.
 */
#include "meta/rewards/reward_element.h"

#include "engine/draw/image.h"
#include "engine/text/label.h"
#include "meta/rewards/reward_view.h"

namespace mg {

RewardElement& RewardElement::Spawn(const KeyValue& reward, Node& parent) {
  return Instantiate(BuildShiningRewardCell, parent, reward);
}

void RewardElement::SetReward(KeyValue entry) {
  reward = std::move(entry);
  // Read from `reward`, because `entry` has been moved from by now.
  rewardIcon->SetSprite("icon_" + reward.Key);
  rewardAmount->SetText("x" + reward.Value);
}

void RewardElement::DissableEffect() {
  if (effect) effect->SetActive(false);
}

const Sprite* RewardElement::GetSprite() const { return rewardIcon->sprite; }

}  // namespace mg
