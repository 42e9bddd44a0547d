// The energy popup of the top bar: 100 energy for gems, at a price that doubles with each purchase of the
// day, or 20 energy for a video. Too few gems lead to a pack offer or the gem shop; from level 5, closing it
// without buying offers them too.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace mg {

class Label;
class VideoButton;

class BuyEnergyController : public Singleton<BuyEnergyController> {
 public:
  static constexpr int kVideoEnergy = 20;
  static constexpr int kOfferFromLevel = 5;

  Ref<Label> txtGem;
  Ref<VideoButton> watchAdsBtn;
  std::string adsName = "Ad_EnergyItem";
  int cost = 0;  // fixed when the popup starts
  bool actionAfterClose = false;
  bool isClickOpenShop = false;  // closing leads to the relax corner instead
  Ref<Node> miniPack, decor;

  static BuyEnergyController& Open(bool actionAfterClose);
  // Clears the open popup's offer on the way out, if there is one.
  static void CancelActionAfterClose();

  void SetUpData();
  void OnBtngemClick();
  void ClickWatchAd();
  void OnHide(bool isClose = true);
  void OnBuyIapComplete();
  void SetActionAfterClose(bool action) { actionAfterClose = action; }

 private:
  void Start() override;
  void PlaceMiniPack();
  // Sets the video up again once the cool-down is over.
  Routine CountDown();

  bool closing_ = false;
};

}  // namespace mg
