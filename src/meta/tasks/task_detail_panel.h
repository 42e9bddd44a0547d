// The popup of one task in the restaurant, and the second way to complete it: the claim takes the items
// straight out of the saved boards, pays the rewards and applies the furniture skin that the task names.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class Button;
class DisplayItem;
class Label;
struct GameTask;

class TaskDetailPanel : public Component {
 public:
  Ref<Label> title, unlockDescription;
  Ref<Button> claimBtn;
  Ref<Node> playBtn, closeBtn, levelCondition;
  Template<DisplayItem> conditionTemplate, rewardTemplate;
  Ref<Node> conditions, rewards;
  Ref<Node> rewardSection;        // Hidden for a task that pays nothing.
  Ref<Node> itemInQueuePosition;  // Where reward items fly.
  Template<> tutorial0_1_1_1, tutorial13000000, tutorial15000000, tutorial17000000;
  const GameTask* task = nullptr;

  // Opens the popup in the active scene. The task must be a row of the table.
  static TaskDetailPanel& Spawn(const GameTask& task);

  void OnClickClaim() { StartRoutine(DelayClaimReward()); }
  void OnClickPlay();
  void OnClickClose();
  Routine DelayClaimReward();

 private:
  void Start() override;
  void PayAndFlyRewards();
  void StartFollowUp();
};

}  // namespace mg
