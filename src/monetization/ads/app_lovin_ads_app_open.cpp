/*
 * Keeps one app-open ad at hand and shows it when the app returns to the foreground.
 * Initialization loads the first ad and starts the watch on the app's state. An ad that closes
 * loads its successor, and one that fails to show does so through the capped ReLoadOpenAds. A
 * failed load is only logged; the next return to the foreground finds no ad and loads again.
 */
#include "monetization/ads/ad_exemptions.h"
#include "monetization/ads/app_lovin_ads_controller.h"
#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/attribution.h"

namespace mg {
namespace {

constexpr int kMaxReloads = 10;

void ReportRevenue(int64_t micros) {
  // Revenue comes in millionths of a dollar: 2500000 gives about 2.5.
  const double dollars = static_cast<float>(micros) * 0.000001f;
  Service<Attribution>().TrackAdRevenue({.source = "admob_sdk", .revenue = {dollars, "USD"}});
  Service<Analytics>().LogEvent(
      "ad_impression",
      {{"ad_source", "admob"}, {"ad_format", "app_open"}, {"currency", "USD"}, {"value", dollars}});
}

}  // namespace

void AppLovinAdsController::InitializeAppOpenAds() {
  const auto onInitialized = BoundTo(*this, [this] {
    // Until this is set, OnApplicationPause ignores the app's changes of state, so no ad is asked
    // for before the service is ready.
    watchesAppState_ = true;
    LoadAppOpenAd();
  });
  // The handlers change this component's fields without a lock, so they rely on events being
  // raised on the game thread.
  Service<AppOpenAds>().Initialize({.pauseAppUnderAd = true, .raiseEventsOnGameThread = true}, onInitialized);
}

void AppLovinAdsController::OnApplicationPause(bool paused) {
  if (watchesAppState_) OnAppStateChanged(!paused);
}

void AppLovinAdsController::OnAppStateChanged(bool foreground) {
  log::Info("App state changed to {}", foreground ? "Foreground" : "Background");
  if (foreground) ShowAppOpenAd();
}

bool AppLovinAdsController::IsAdAvailable() const { return appOpenAd && appOpenAd->CanShow(); }

void AppLovinAdsController::ShowAppOpenAd() {
  // The remove-ads video promises a while without ad breaks; the ad is kept for after it.
  if (IsAdAvailable() && !HasPaid() && AdFreeSecondsLeft() > 0) return log::Info("App open ad held back.");
  if (IsAdAvailable() && !HasPaid()) {
    log::Info("Showing app open ad.");
    return appOpenAd->Show();
  }
  log::Error("App open ad is not ready yet.");
  // This return to the foreground goes without an ad; the one loaded now waits for a later return.
  LoadAppOpenAd();
}

void AppLovinAdsController::LoadAppOpenAd() {
  // Dropping the old ad first makes IsAdAvailable false until the new one has arrived, so a used
  // ad is not offered again.
  appOpenAd.reset();
  log::Info("Loading the app open ad.");
  const auto onLoaded = BoundTo(*this, [this](std::shared_ptr<AppOpenAd> ad, const AdError& error) {
    if (ad && !error) return HoldAppOpenAd(std::move(ad));
    log::Warning("app open ad failed to load an ad with error : {}", error.value_or(""));
  });
  Service<AppOpenAds>().Load(_adUnitId, onLoaded);
}

void AppLovinAdsController::ReLoadOpenAds() {
  // This counts reloads after a failure to show. Loads after a closed ad or from ShowAppOpenAd go
  // past it and stay unlimited.
  if (countLoadOpenAds > kMaxReloads) return;
  ++countLoadOpenAds;
  LoadAppOpenAd();
}

void AppLovinAdsController::HoldAppOpenAd(std::shared_ptr<AppOpenAd> ad) {
  log::Info("App open ad loaded with response : {}", ad->ResponseInfo());
  ad->paid.Connect(*this, ReportRevenue);
  ad->closed.Connect(*this, &AppLovinAdsController::LoadAppOpenAd);
  ad->failedToShow.Connect(*this, [this](const std::string& error) {
    log::Error("App open ad failed to open full screen content with error : {}", error);
    ReLoadOpenAds();
  });
  ad->opened.Connect(*this, [] { log::Info("App open ad opened."); });
  ad->impressionRecorded.Connect(*this, [] { log::Info("App open ad recorded an impression."); });
  ad->clicked.Connect(*this, [] { log::Info("App open ad was clicked."); });
  // Stored last: ShowAppOpenAd reaches the ad only through this field, so the handlers are
  // connected before it can be shown.
  appOpenAd = std::move(ad);
}

}  // namespace mg
