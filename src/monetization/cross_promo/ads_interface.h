// The game's interface to a provider of full-screen ads. The cross-promotion network is the one that
// implements it.
#pragma once

#include <functional>

namespace mg {

class IAdsInterface {
 public:
  using Action = std::function<void()>;

  virtual void InitAds(bool isConsent) = 0;
  virtual bool IsVideoRewardAdsReady() = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) = 0;
  virtual bool IsInterstitialAdsReady() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(Action onInterstitialClose) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual bool IsBannerShowwed() = 0;

 protected:
  ~IAdsInterface() = default;
};

}  // namespace mg
