// The offer of some time without interstitials for one rewarded video: an icon for players who have never
// paid, the panel with the video, and a once-a-day popup that leads to the panel.
#pragma once

#include "core/bus/message.h"
#include "engine/scene/node.h"

namespace mg {

class RemoveAdsIcon : public Component, public IMessageHandle {
 public:
  static bool IsRemoveAdsActive();

  void OnClick();
  void Handle(const Message&) override { node().SetActive(IsRemoveAdsActive()); }

 private:
  void Start() override;
};

class RemoveAdsPanel : public Component {
 public:
  Ref<Node> watchAdsBtn;
  Ref<Node> watchAdsDisableBtn;

  void OnClickWatchAds();
  void OnClickClose();

 private:
  void Start() override;
};

class RemoveAdsPopup : public Component {
 public:
  static bool ShouldShowRemovePopUp();
  // Opens the popup, unless the player has paid or has seen it today.
  static void OfferOnceADay();

  void OnClickContinue();
  void OnClickClose();

 private:
  void Start() override;
};

RemoveAdsIcon& BuildRemoveAdsIcon(Node& parent);
RemoveAdsPanel& BuildRemoveAdsPanel(Node& parent);
RemoveAdsPopup& BuildRemoveAdsPopup(Node& parent);

}  // namespace mg
