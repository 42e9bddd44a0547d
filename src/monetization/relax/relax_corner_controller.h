// The relax corner's panel: a ladder of rewards, climbed one step for each video. The progress is the count
// of the ad placement, and starts again at local midnight.
#pragma once

#include <vector>

#include "core/records/pack.h"
#include "engine/scene/node.h"

namespace mg {

class Image;
class Label;
class RelaxRewardElement;
class ScrollView;

class RelaxCornerController : public Component {
 public:
  static constexpr char adsName[] = "Ad_Relax";
  static constexpr int kSteps = 20;

  Ref<Node> watchAdsBtn, waitBtn, comebackLateMessage, titleMessage;
  std::vector<Ref<RelaxRewardElement>> activeElements;
  Ref<Label> countDownText;
  Ref<Label> rewardCountDownText;  // Its parent shows while the placement cools down.
  Ref<Image> progressBar;          // From the first step to the last.
  Ref<ScrollView> rewardScroll;
  Ref<Node> miniPack;

  static RelaxCornerController& Open();
  // The steps climbed today.
  static int CurrentRewardIndex();
  // Pays the next step, if there is one. It needs no open panel.
  static void OnEarnReward();

  void Init();
  void InitAdsBtn();
  void ClickWatchAd();
  void OnClickClose();

 private:
  void Start() override;
  void ShowProgress();
  void PlaceMiniPack();
  void AfterStepPaid();
  Routine FollowVideo();
  Routine CountCooldown();

  std::vector<Pack> rewardsData;
};

}  // namespace mg
