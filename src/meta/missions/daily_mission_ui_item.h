// One row of the missions panel: the mission's progress and reward, with a button that claims it or leads to
// where it can be done.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class Image;
class Label;
struct DailyMissionsData;

class DailyMissionUIItem : public Component {
 public:
  int ID = 0;
  Ref<Node> goInfo, goClaimed, btnClaim, btnFind;
  Ref<Image> imgIcon, imgBarProcess;
  Ref<Label> txtName, txtReward, txtCount;
  Ref<Node> iconEnergy, iconGem, iconCash;

  void SetUpData();
  void OnBtnClaimClick();
  void OnBtnFindClick();

 private:
  const DailyMissionsData* data = nullptr;
};

}  // namespace mg
