// The popup that shows what the player has just received and, when it is closed, flies each reward to its
// counter or to the queue. Pay first (core/rewards/pay_rewards.h), then Spawn: the popup itself pays nothing.
#pragma once

#include <string>
#include <vector>

#include "core/records/pack.h"
#include "engine/scene/node.h"

namespace mg {

class RewardElement;

class RewardPanelController : public Component {
 public:
  static constexpr size_t kCellsPerRow = 3;

  Template<> rowTemplate;
  Ref<Node> rowList;
  std::vector<Ref<Node>> rewardParents;  // the rows; there are as many as the cells need
  std::string openAudio;
  bool Is1Row = false;

  Pack pack;
  std::vector<Ref<RewardElement>> activeRewardElements;
  bool hasClaimReward = false;  // closing has begun
  bool isClose = false;         // and is over

  static RewardPanelController& Spawn(Pack packData);
  static RewardPanelController& Spawn(RewardList rewards) { return Spawn(Pack{.Items = std::move(rewards)}); }

  // The discovery popup's way in, and the one that does pay the list.
  void SetUpData(const RewardList& Items);
  void OnClickClose();

 private:
  void Start() override;
  void SpawnItemReward(const RewardList& Items);
  Routine Close();
};

}  // namespace mg
