// The panel of the day's missions: their rows, the time until they start again, and the five chests that open
// with every second mission claimed.
#pragma once

#include <array>
#include <vector>

#include "core/clock/timer.h"
#include "engine/scene/node.h"

namespace mg {

class DailyMissionUIItem;
class Image;
class Label;

class DailyMissionPanelController : public Component, public ITimer {
 public:
  static constexpr std::array kChestItems{"209_4_1", "203_7_1", "201_7_1", "205_7_1", "209_4_2"};

  Ref<Label> txtTimeCOuntDown;
  std::vector<Ref<DailyMissionUIItem>> DailyMissionUIItems;
  Ref<Image> imgBar;
  // For each chest: its closed look, its tick and its claim button.
  std::vector<Ref<Node>> List1, ListTick, ListCanClaim;

  void SetUpData();
  void CheckDailyMissionMileStone();
  // Chests count from 1.
  void OnMilestoneRewardClick(int chest);
  void OnHide();

  void OnTick() override;

 private:
  void Start() override;
};

}  // namespace mg
