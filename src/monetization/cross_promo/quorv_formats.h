// The three ways a cross-promotion creative is shown: a small icon in a screen, a full-screen picture that
// pauses play, and a video with a countdown that rewards the player who sits through it. A tap opens the
// campaign's address; the click is reported when the player comes back to the game.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "monetization/cross_promo/ads_campaign.h"
#include "monetization/cross_promo/creative_view.h"

namespace mg {

using AdAction = std::function<void()>;

// What the three share: the creative, its tap, and the click report on the way back.
class QuorvFormat : public Component {
 public:
  std::optional<AdsElement> adsData;
  bool shouldUpdateAdsStatus = false;

  void OnClickAds();

 protected:
  void OnApplicationPause(bool paused) override;
};

class QuorvAdsIcon : public QuorvFormat {
 public:
  static constexpr int kLowestLevel = 7;

  Ref<CreativePicture> adsImage;  // its parent is the icon's visible container
  int delay = 10;                 // seconds of game time before a creative is chosen

 private:
  void Start() override { StartRoutine(Fill()); }
  Routine Fill();
};

class QuorvInterstitialAds : public QuorvFormat {
 public:
  // Made from the template over everything else; null when there is no template.
  static QuorvInterstitialAds* Spawn(const Template<QuorvInterstitialAds>& from, AdsElement element,
                                     AdAction onIntersAdsClosed);
  void Init(AdsElement element, AdAction onIntersAdsClosed);

  Ref<CreativePicture> adsImage;
  Ref<Node> closeBtn;
  AdAction onIntersAdsClosed;
  float eslapseTime = 0;
  float waitTime = 3;

  void OnClickClose();

 private:
  void Start() override;
  Routine ShowCloseButton();
};

class QuorvVideoAds : public QuorvFormat {
 public:
  static QuorvVideoAds* Spawn(const Template<QuorvVideoAds>& from, AdsElement element,
                              AdAction onCloseAndReward, AdAction onClose);
  void Init(AdsElement element, AdAction onCloseAndReward, AdAction onClose);

  Ref<VideoPlayer> videoPlayer;
  Ref<Node> closeBtn, installBtn;
  Ref<Label> countDownText;
  Ref<Image> countDownCircle;
  AdAction onClose;
  AdAction onCloseAndReward;
  float eslapseTime = 0;
  float waitTime = 10;

  void OnClickClose();

 private:
  void Start() override;
  Routine CountDown();
};

}  // namespace mg
