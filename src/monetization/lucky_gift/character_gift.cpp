/*
 * Polls every ten seconds whether the gift may show, and pays a rolled prize once its video has
 * been watched. Run switches the popup on or off and makes it bounce at each check that finds it
 * due. A tap hides the popup and starts the video, and the payment then goes through a static
 * function that needs no gift object.
 */
#include "monetization/lucky_gift/character_gift.h"

#include "core/data/data_controller.h"
#include "core/rewards/lucky_gift.h"
#include "core/rewards/pay_rewards.h"
#include "engine/tween/tween.h"
#include "meta/rewards/reward_panel_controller.h"
#include "monetization/ads/rewarded_video.h"
#include "services/firebase/firebase_service_controller.h"

namespace mg {
namespace {

constexpr int kFirstLevel = 5;
constexpr double kCheckSeconds = 10;
constexpr float kBounceScale = 1.15f;

}  // namespace

// Level 5 itself is enough.
bool CharacterGift::IsDue() { return IsVideoReady() && Data().Level() >= kFirstLevel; }

Routine CharacterGift::Run() {
  // The picture's resting scale is read once, before any bounce, so that repeated bounces can't
  // add up.
  originGiftScale = giftPopUp->Child(0).scale;
  while (true) {
    co_await Seconds(kCheckSeconds);
    if (!giftPopUp->SetActive(IsDue()).IsActive()) continue;
    ReportShown();
    Bounce();
  }
}

void CharacterGift::ReportShown() {
  if (!std::exchange(reported_, true)) FirebaseServiceController::Instance()->LogAdsShow(adsName);
}

void CharacterGift::Bounce() {
  tween::Scale(*giftPopUp, kBounceScale, 0.25f).With(Ease::OutBack);
  tween::Scale(*giftPopUp, 1, 0.2f).Delay(0.2f).With(Ease::Out);
  Node& picture = giftPopUp->Child(0);
  // The picture's bounce runs from 5 to 5.5 seconds after the check, so it is over before the next
  // one at 10.
  tween::Scale(picture, originGiftScale * kBounceScale, 0.3f).Delay(5).With(Ease::OutBack);
  tween::Scale(picture, originGiftScale, 0.25f).Delay(5.25f).With(Ease::OutBack);
}

void CharacterGift::OnClickFreeGift() {
  ShowVideo();
  // The popup stays away only until the next check finds the gift due again.
  giftPopUp->SetActive(false);
}

void CharacterGift::ShowVideo() const {
  ShowRewardedVideo(
      {.placement = adsName, .grant = std::bind_front(OnRewardGift, adsName), .delay = NextFrame()});
}

void CharacterGift::OnRewardGift(const std::string& placement) {
  const RewardList reward{RollLuckyGiftReward(kFreeGiftOdds)};
  PayRewards(reward, {.source = placement});
  // The prize is saved before the panel opens, so the save doesn't wait for the player to close
  // it.
  Data().SaveData(false);
  RewardPanelController::Spawn(reward);
  FirebaseServiceController::Instance()->LogAdsView(placement);
}

}  // namespace mg
