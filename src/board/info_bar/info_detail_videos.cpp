#include "board/info_bar/bar_grants.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/item/item.h"
#include "core/rewards/lucky_gift.h"
#include "engine/base/signal.h"
#include "monetization/ads/ads_controller.h"
#include "monetization/ads/rewarded_video.h"
#include "platform/analytics.h"

namespace mg {
namespace {

// The bubble does not break while its video shows.
void ShowBubbleVideo(const ItemPtr& bubble, RewardedVideo video) {
  IItem* live = LiveItem(bubble);
  if (!live) return;
  live->SetWatchingAdsBubble(true);
  video.abandoned = [bubble] {
    if (IItem* still = LiveItem(bubble)) still->SetWatchingAdsBubble(false);
  };
  ShowRewardedVideo(std::move(video));
}

}  // namespace

bool InfoDetailController::OfferVideo(const char* placement) {
  if (!IsVideoReady() || AdsController::Instance()->HasCooldown(placement)) return false;
  Service<Analytics>().LogEvent("ads_show", {{"source", placement}});
  return true;
}

// Unlike gems, a video leaves the id on the list of bubbles, so that no more of this item come in this run.
void InfoDetailController::OnBtnUnlockBubbleAdsClick() {
  // Through the wait before the grant, the bubble must not be opened a second time, with gems.
  const auto takeBackButtons = [this, item = iid] {
    if (item != iid) return;
    for (Node* button : {btnUnlockBubbleAds, btnUnlock}) button->SetActive(false);
  };
  ShowBubbleVideo(iid, {.placement = bar_placement::kBubble,
                        .grant =
                            [item = iid] {
                              CountOpenedBubble(*item);
                              FreeItem(item);
                            },
                        .earned = BoundTo(*this, takeBackButtons)});
}

void InfoDetailController::OnClickUnlockLuckyGift() {
  ShowBubbleVideo(iid,
                  {.grant = [gift = iid] { OnEarnLuckyGift(gift, kVideoGiftOdds); }, .delay = NextFrame()});
}

void InfoDetailController::OnBtnSpeedAdsClick() {
  if (!idb) return;
  const auto hideButtons = [this, item = iid] {
    for (Node* button : {btnRechargeAds, btnRechargeOrSpeedUp}) {
      if (item == iid) button->SetActive(false);
    }
  };
  ShowRewardedVideo({.placement = bar_placement::kRecharge,
                     .grant = [item = iid] { GrantRechargePeriod(item); },
                     .afterwards = BoundTo(*this, hideButtons),
                     .delay = NextFrame()});
}

}  // namespace mg
