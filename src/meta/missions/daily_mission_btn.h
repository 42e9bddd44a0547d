// The button that opens the daily missions, with a red dot while something can be claimed. A player meets it
// from level 6.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class DailyMissionBtn : public Component {
 public:
  Ref<Node> goNotification;
  Template<> DailyMissionPanel;
  bool IsOnTopBar = false;  // The board's copy, which the home screen does not show.

  void OnBtnClick();
  void SetActiveNotification(bool active);

 private:
  void Start() override;
};

}  // namespace mg
