/*
 * Connects the game to the mediation service's two slots, interstitial and rewarded video.
 * OnEnable starts the services, and once the mediation is ready its signals drive the rest: each
 * slot loads again after an ad is hidden or fails, with growing waits after failed loads.
 * ShowVideoAds stores two callbacks that the video's signals later use up, so they belong to the
 * latest video shown.
 */
#include "monetization/ads/app_lovin_ads_controller.h"

#include <algorithm>

#include "engine/host/settings.h"
#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "services/backend/zelt_analytics.h"

namespace mg {
namespace {

// The wait after a failed load doubles this many times, from 2 to 64 seconds.
constexpr int kMaxRetryDoublings = 6;

AdSlot& Interstitials() { return Service<AdMediation>().Interstitial(); }
AdSlot& Videos() { return Service<AdMediation>().Rewarded(); }

void ReportRevenue(const AdImpression& ad) {
  Service<Attribution>().TrackAdRevenue(
      {"applovin_max_sdk", {ad.revenue, "USD"}, ad.network, ad.unit, ad.placement});
  // A negative revenue is kept out of the analytics, where it would lower the sums; attribution
  // has already had the impression.
  if (ad.revenue < 0) return;
  Service<Analytics>().LogEvent("ad_impression", {{"ad_platform", "Applovin"},
                                                  {"ad_source", ad.network},
                                                  {"ad_unit_name", ad.unit},
                                                  {"ad_format", ad.format},
                                                  {"currency", "USD"},
                                                  {"value", ad.revenue}});
}

}  // namespace

// The settings are read once, here, so they must be loaded before this component is created, and
// later changes to them have no effect.
AppLovinAdsController::AppLovinAdsController()
    : SDK_KEY(Settings::GetString("ads.sdkKey")),
      interstitialAdUnitId(Settings::GetString("ads.interstitialUnit")),
      rewardedAdsAdUnitId(Settings::GetString("ads.rewardedUnit")),
      _adUnitId(Settings::GetString("ads.appOpenUnit")),
      timeRecallCMP_Admob(Settings::GetNumber("ads.consentRecheckSeconds")) {}

void AppLovinAdsController::OnEnable() {
  // Read once before anything starts, so that the log, the mediation and the decision to ask all
  // go by the same answer.
  const bool consents = isCMPConsent();
  log::Info("Consent to ads: {}", consents);
  InitializeAppOpenAds();
  auto& mediation = Service<AdMediation>();
  mediation.Initialize(SDK_KEY, BoundTo(*this, [this] { OnMediationInitialized(); }));
  mediation.SetHasUserConsent(consents);
  if (!consents) ResetCMP_Admob();
}

void AppLovinAdsController::OnMediationInitialized() {
  LoadRewardedAd();
  KeepLoaded(Videos(), retryAttemptRewardedAds, &AppLovinAdsController::LoadRewardedAd);
  Videos().rewarded.Connect(*this, [this] {
    // The reward clears the abandoned callback first, so the hidden signal that follows a watched
    // video finds nothing to run.
    onAbandoned_ = {};
    // The exchange empties the field before the action runs. A repeated signal therefore cannot
    // pay twice, and an action that shows another video can store its own callback here.
    if (const auto action = std::exchange(onUserEarnedReward, {})) action();
  });
  for (auto* ended : {&Videos().hidden, &Videos().displayFailed}) {
    ended->Connect(*this, [this] {
      // Emptied in the same way, so a video that reports both signals is abandoned once.
      if (const auto abandoned = std::exchange(onAbandoned_, {})) abandoned();
    });
  }
  InitializeInterstitialAds();
  KeepLoaded(Interstitials(), retryAttemptInterstitialAd, &AppLovinAdsController::LoadInterstitial);
}

// The handlers keep a reference to retryAttempt after this returns, so it must be a member that
// lives as long as they do, not a local.
void AppLovinAdsController::KeepLoaded(AdSlot& slot, int& retryAttempt,
                                       void (AppLovinAdsController::*load)()) {
  slot.loaded.Connect(*this, [&retryAttempt] { retryAttempt = 0; });
  slot.loadFailed.Connect(*this, [this, &retryAttempt, load] {
    // The first failure in a row waits 2 seconds, the third 8, and the sixth and later ones 64. A
    // successful load starts the row again.
    retryAttempt = std::min(retryAttempt + 1, kMaxRetryDoublings);
    After(Seconds(1 << retryAttempt), [this, load] { (this->*load)(); });
  });
  slot.hidden.Connect(*this, load);
  slot.displayFailed.Connect(*this, load);
  slot.revenuePaid.Connect(*this, ReportRevenue);
}

bool AppLovinAdsController::IsVideoRewardAdsReady() const { return Videos().IsReady(rewardedAdsAdUnitId); }

void AppLovinAdsController::ShowVideoAds(std::function<void()> action, std::function<void()> abandoned) {
  // Neither callback is stored or run in this case, so a caller that must react should check
  // IsVideoRewardAdsReady first.
  if (!IsVideoRewardAdsReady()) return LoadRewardedAd();
  // Both callbacks are in place before Show, so a signal raised during that call already finds
  // them.
  onUserEarnedReward = std::move(action);
  onAbandoned_ = std::move(abandoned);
  Videos().Show(rewardedAdsAdUnitId);
  ZeltAnalytics::LogEvent("SHOW_REWARDED");
  Service<Analytics>().LogEvent("SHOW_REWARDED");
}

bool AppLovinAdsController::IsInterstitialAdsReady() const {
  return Interstitials().IsReady(interstitialAdUnitId);
}

void AppLovinAdsController::ShowInterstitial() {
  // A request without a loaded ad is not remembered: the load only serves a later call.
  if (!IsInterstitialAdsReady()) return LoadInterstitial();
  Interstitials().Show(interstitialAdUnitId);
}

void AppLovinAdsController::LoadAds() {
  LoadInterstitial();
  LoadRewardedAd();
}

void AppLovinAdsController::LoadInterstitial() { Interstitials().Load(interstitialAdUnitId); }

void AppLovinAdsController::LoadRewardedAd() { Videos().Load(rewardedAdsAdUnitId); }

}  // namespace mg
