/*
 * Runs a video slot whose reward amount is kept in the preferences under a key made from the
 * placement name. Setting the slot up shows the kept amount, drawing one if it is out of bounds; a
 * finished video pays that amount and then draws the next. The set-up runs at the start, after a
 * video, when a cool-down ends and shortly after midnight.
 */
#include "monetization/shop/gem_coin_shop_element.h"

#include "core/data/data_controller.h"
#include "core/rewards/pay_rewards.h"
#include "engine/base/log.h"
#include "engine/host/prefs.h"
#include "engine/host/random.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "meta/rewards/reward_panel_controller.h"
#include "monetization/ads/ads_controller.h"
#include "monetization/ads/rewarded_video.h"
#include "monetization/ads/video_button.h"
#include "platform/analytics.h"

namespace mg {
namespace {

std::string AmountKey(const std::string& adsName) { return adsName + "reward_value"; }

}  // namespace

int GemCoinShopElement::StoredAmount(const std::string& adsName, int min, int max) {
  const int stored = Prefs::GetInt(AmountKey(adsName));
  // The upper bound is exclusive, but min itself passes even when max equals it: bounds 1 and 2
  // accept only 1, and bounds 5 and 5 accept only 5.
  if (stored >= min && (stored < max || stored == min)) return stored;
  if (stored != 0) {
    log::Warning("The shop's {} holds an amount of {}, which it does not draw; a new one is drawn", adsName,
                 stored);
  }
  return RewardValueReset(adsName, min, max);
}

int GemCoinShopElement::RewardValueReset(const std::string& adsName, int min, int max) {
  // Bounds without width skip the random call and give min, a value that StoredAmount accepts.
  const int amount = max > min ? Random::Range(min, max) : min;
  Prefs::SetInt(AmountKey(adsName), amount);
  return amount;
}

void GemCoinShopElement::Start() { SetUpData(); }

void GemCoinShopElement::SetUpData() {
  const auto ads = AdsController::Instance();
  const bool ready = IsVideoReady();
  freeQuotaLeft->node().Parent()->SetActive(ready);
  freeQuotaLeft->SetText(Loc("txt_shop_views_left", ads->GetAdsSettingByName(adsName).adsQuota -
                                                        ads->GetAdsDataByName(adsName).adsCount));
  rewardValueText->SetText("x" + std::to_string(StoredAmount()));
  if (ready) Service<Analytics>().LogEvent("ads_show", {{"source", adsName}});
  // The set-up runs repeatedly, so the running check keeps a second wait from starting for the
  // same cool-down.
  if (ads->HasCooldown(adsName) && !countdown_.IsRunning()) countdown_ = StartRoutine(AdsCountDown());
}

Routine GemCoinShopElement::AdsCountDown() {
  co_await CooldownOver(adsName);
  SetUpData();
}

void GemCoinShopElement::ClickWatchAd() {
  ShowRewardedVideo({.placement = adsName,
                     .grant =
                         [adsName = adsName, itemId = itemId, min = rewardValueMin, max = rewardValueMax] {
                           // Read when the video pays, not when it starts, so a draw made in
                           // between is the one that counts.
                           const RewardList reward{{itemId, std::to_string(StoredAmount(adsName, min, max))}};
                           PayRewards(reward, {.source = "gem_earn_dailyShop", .reportEnergy = false});
                           Data().SaveData();
                           RewardPanelController::Spawn(reward);
                           RewardValueReset(adsName, min, max);
                         },
                     .afterwards = BoundTo(*this, [this] { SetUpData(); })});
}

void GemCoinShopElement::OnMidnight() { StartRoutine(RenewAtMidnight()); }

Routine GemCoinShopElement::RenewAtMidnight() {
  co_await Seconds(kSlotSetUpDelay);
  // The cool-down and the amount change before the set-up, which reads both.
  AdsController::Instance()->ResetAdsCoolDown(adsName);
  RewardValueReset(adsName, rewardValueMin, rewardValueMax);
  SetUpData();
}

}  // namespace mg
