// A row of the daily supplies: one item, once a calendar day, for free, for coins or for a video, and for 10
// gems when no video can be shown. Its placement name is also where the day of its last claim is kept.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mg {

class Label;
class VideoButton;

class DailyOfferElement : public Component {
 public:
  static constexpr int kGemPrice = 10;
  enum class Claim { Free, Coins, Video };

  std::string adsName;
  std::string itemId;
  Claim claim = Claim::Free;
  int coinCost = 0;
  Ref<Node> claimBtn, disableBtn, gemBtn;
  Ref<VideoButton> videoBtn;  // the claim button of a video row
  Ref<Label> countDownText;
  std::string amountLeft = "{0} left";

  // Whether the row of that name is still to be claimed today.
  static bool IsOfferActive(const std::string& adsName);

  void SetUpData();
  void OnClickFreeBtn();
  void OnClickCoinBtn(int cost);
  void OnBtnGemClick();
  void ClickWatchAd();
  void OnClickInfoBtn();

 private:
  void Start() override;
  void Update() override;
  // Pays a claim, also when the row has gone by then.
  static void Grant(const std::string& adsName, const std::string& itemId);
  void ShowClaimState();

  bool videoReady_ = false;
};

}  // namespace mg
