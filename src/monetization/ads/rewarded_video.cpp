/*
 * Offers a rewarded video through the bridge and pays for it after a delay. At the network's word
 * `earned` runs at once; when the delay is over, the grant, the counting and `afterwards` follow
 * in that order.
 */
#include "monetization/ads/rewarded_video.h"

#include "monetization/ads/ads_controller.h"
#include "monetization/ads/app_lovin_ads_controller.h"

namespace mg {
namespace {

void Reward(const RewardedVideo& video) {
  if (video.grant) video.grant();
  if (!video.placement.empty()) AdsController::Instance()->OnWatchAdsCompleted(video.placement);
  if (video.afterwards) video.afterwards();
}

}  // namespace

bool IsVideoReady() {
  const auto bridge = AppLovinAdsController::ins();
  return bridge && bridge->IsVideoRewardAdsReady();
}

bool ShowRewardedVideo(RewardedVideo video) {
  const auto bridge = AppLovinAdsController::ins();
  const bool ready = IsVideoReady();
  if (!ready && video.abandoned) video.abandoned();
  // Without a bridge `ready` is false too, so `abandoned` has already run.
  if (!bridge) return false;
  // The wait belongs to the bridge, which no closed panel or scene switch takes away.
  bridge->ShowVideoAds(
      [bridge, video] {
        if (video.earned) video.earned();
        // The copy of `video` keeps the callbacks alive through the wait.
        bridge->After(video.delay, [video] { Reward(video); });
      },
      video.abandoned);
  return ready;
}

}  // namespace mg
