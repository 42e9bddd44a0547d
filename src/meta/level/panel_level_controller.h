// The popup of the player's level: its progress, its rewards and, once its tasks are done, the level-up. The
// level itself rises in the restaurant scene, for which the level-up leaves. While a milestone waits to be
// claimed, the panel shows that instead.
#pragma once

#include <string>

#include "core/records/table_rows.h"
#include "engine/scene/node.h"

namespace mg {

class DisplayItem;
class Image;
class Label;

class PanelLevelController : public Component {
 public:
  static constexpr char kDoubleLevelUpPlacement[] = "LevelUpx2";
  static constexpr char kDoubleMilestonePlacement[] = "MilestoneX2";

  Ref<Image> imgProgressBar, imgLevelIcon;
  Ref<Label> txtLevel, txtEXP, txtLevelName, txtLevelTitle;
  Ref<Label> txtMilestoneTitle;  // In a holder of its own.
  Template<DisplayItem> pfItemReward;
  Ref<Node> Contain;
  Ref<Node> BtnPlayLevel, GoLevelUp, GOLevelUpNoAds, GoMileStone;
  Ref<Node> goProgress, goCelebration;

  // Every level of the current milestone lies behind the player.
  static bool IsMilestoneDue();

  void OnBtnLevelUpClick();
  void OnBtnLevelUpx2Click();
  static void DoLevelUp();
  void OnBtnPlayMergeClick();
  void OnBtnClaimMilestoneClick();
  void OnBtnClaimMilestoneX2Click();
  void OnHide(bool isClose = true);

 private:
  void Start() override;
  void ShowLevel(const PlayerLevelData& level);
  void ShowMilestone(const MilestonesData& milestone);
  void ShowPrize(const RewardList& rewards, const std::string& iconId);

  const MilestonesData* milestone_ = nullptr;  // The one on offer.
};

}  // namespace mg
