// A video slot of the shop: coins, gems or an item for a rewarded video. The amount is drawn at random and
// kept until it is paid, so that what the slot shows is what it pays; at local midnight its cool-down ends
// and a new amount is drawn.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace mg {

class Label;
class VideoButton;

class GemCoinShopElement : public Component {
 public:
  int rewardValueMin = 1, rewardValueMax = 2;  // the amount is drawn from min up to, not including, max
  std::string adsName;
  std::string itemId;  // "Coin", "Gem" or an item id
  Ref<VideoButton> watchAdsBtn;
  Ref<Label> rewardValueText;
  Ref<Label> freeQuotaLeft;

  // The amount that the next view pays, drawn when none is drawn yet or the one kept is not of the slot's
  // bounds: the preferences are outside input.
  static int StoredAmount(const std::string& adsName, int min, int max);
  int StoredAmount() const { return StoredAmount(adsName, rewardValueMin, rewardValueMax); }
  static int RewardValueReset(const std::string& adsName, int min, int max);

  void SetUpData();
  void ClickWatchAd();
  void OnMidnight();

 private:
  void Start() override;
  // Sets the slot up again once its cool-down is over.
  Routine AdsCountDown();
  // Ends the cool-down and draws a new amount, a moment after midnight.
  Routine RenewAtMidnight();

  RoutineHandle countdown_;
};

}  // namespace mg
