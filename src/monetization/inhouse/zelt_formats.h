// The three ways an in-house ad is shown: a small icon in a screen, and a full-screen picture and a video,
// each with a countdown before it can be closed. A tap on a full-screen ad opens the campaign's address;
// the first tap of each is reported as its click.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "monetization/cross_promo/creative_view.h"
#include "monetization/inhouse/zelt_ads_records.h"

namespace mg::Zelt {

using AdAction = std::function<void()>;

class ZeltFormat : public Component {
 public:
  std::optional<ZeltAdsData> adsData;
  bool shouldUpdateAdsStatus = false;

  // Reports the first tap as a click, and opens the campaign's address at every tap.
  void OnClickAds();

 protected:
  virtual bool RaisesClickEvent() const { return true; }
};

class ZeltAdsIcon : public ZeltFormat {
 public:
  Ref<CreativePicture> adsImage;  // its parent, the visible tile, shows once it is filled
  int delay = 10;                 // seconds of real time before the icon is filled

 private:
  bool RaisesClickEvent() const override { return false; }
  void Start() override { StartRoutine(Fill()); }
  Routine Fill();
};

// What the picture and the video share: a countdown in real time, then the close button.
class ZeltFullScreen : public ZeltFormat {
 public:
  Ref<Node> closeBtn;
  Ref<Label> countDownText;
  Ref<Image> countDownCircle;
  float eslapseTime = 0;
  float waitTime = 5;

  virtual void OnClickClose() = 0;

 protected:
  Routine CountDown();
  virtual void OnCountedDown() {}
};

class ZeltInterstitialAds : public ZeltFullScreen {
 public:
  static ZeltInterstitialAds* Spawn(const Template<ZeltInterstitialAds>& from, ZeltAdsData adsData);
  void Init(ZeltAdsData data) { adsData = std::move(data); }

  Ref<CreativePicture> adsImage;

  void OnClickClose() override;

 private:
  void Start() override;
};

class ZeltVideoAds : public ZeltFullScreen {
 public:
  static ZeltVideoAds* Spawn(const Template<ZeltVideoAds>& from, ZeltAdsData element,
                             AdAction onCloseAndReward, AdAction onClose);
  void Init(ZeltAdsData element, AdAction onCloseAndReward, AdAction onClose);

  ZeltVideoAds() { waitTime = 10; }

  Ref<VideoPlayer> videoPlayer;
  Ref<Node> installBtn;
  AdAction onClose;
  AdAction onCloseAndReward;

  void OnClickClose() override;

 private:
  void Start() override;
  void OnCountedDown() override;
};

}  // namespace mg::Zelt
