// The one bridge to the ad services. It runs the consent flow, keeps an interstitial, a rewarded video and
// an app-open ad loaded, shows them on request and reports their revenue. Features offer their videos
// through rewarded_video.h.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace mg {

class AdSlot;
class AppOpenAd;

class AppLovinAdsController : public Singleton<AppLovinAdsController> {
 public:
  // Takes its key, its units and its interval from the settings under "ads".
  AppLovinAdsController();
  static Ref<AppLovinAdsController> ins() { return Instance(); }

  bool IsVideoRewardAdsReady() const;
  // With no video loaded it starts a load, and the action never runs. `abandoned` runs when a video that was
  // loaded fails or is closed without its reward.
  void ShowVideoAds(std::function<void()> action, std::function<void()> abandoned = {});
  bool IsInterstitialAdsReady() const;
  void ShowInterstitial();
  void LoadAds();
  void LoadInterstitial();
  void LoadRewardedAd();
  void InitializeInterstitialAds() { LoadInterstitial(); }

  // App-open ads (app_lovin_ads_app_open.cpp).
  bool IsAdAvailable() const;
  void ShowAppOpenAd();
  void LoadAppOpenAd();
  // Gives up for the run after eleven calls.
  void ReLoadOpenAds();

  // Consent (app_lovin_ads_consent.cpp). It is asked for on phones, or with "ads.askConsentEverywhere".
  bool isCMPConsent() const;
  void ResetCMP_Admob();
  // Asks again at intervals, for as long as consent is withheld.
  void CheckShowCMP_Admob();
  void StopCheckShowCMP_Admob() { m_corCheckShowCMP_Admob.Stop(); }

 private:
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;

  void OnMediationInitialized();
  void KeepLoaded(AdSlot& slot, int& retryAttempt, void (AppLovinAdsController::*load)());
  void InitializeAppOpenAds();
  void HoldAppOpenAd(std::shared_ptr<AppOpenAd> ad);
  void OnAppStateChanged(bool foreground);
  Routine AskForConsent();
  Routine RecheckConsent();

  std::string SDK_KEY;
  std::string interstitialAdUnitId;
  std::string rewardedAdsAdUnitId;
  std::string _adUnitId;  // of the app-open ads
  double timeRecallCMP_Admob;

  std::function<void()> onUserEarnedReward;
  std::function<void()> onAbandoned_;
  int retryAttemptInterstitialAd = 0;
  int retryAttemptRewardedAds = 0;
  std::shared_ptr<AppOpenAd> appOpenAd;
  int countLoadOpenAds = 0;
  RoutineHandle m_corCheckShowCMP_Admob;
  bool watchesAppState_ = false;
};

}  // namespace mg
