// One slot of the item offers: the item, how many of its limit are bought, and a coin, gem or video button.
// A slot that the table could not fill shows that it is empty.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "monetization/shop/shop_rules.h"

namespace mg {

class Button;
class Image;
class Label;
class VideoButton;

class ItemFreebiesElement : public Component {
 public:
  Ref<Image> itemIcon;
  Ref<Label> itemName;
  Ref<Label> amountLeft;
  Ref<Button> coinBtn, gemBtn;
  Ref<VideoButton> videoBtn;
  Ref<Node> emptyLook, infoBtn;
  shop::Payment currency = shop::Payment::Coins;
  std::string adsName = "Ad_ShopItem";
  int slot = 0;
  std::optional<ShopItemConfig> itemData;

  // How many more times the slot may be bought.
  static int Remaining(int slot, const ShopItemConfig& offer);

  void Init(std::optional<ShopItemConfig> offer, shop::Payment payment);
  void SetUpData();
  void OnClickPurchaseBtn();
  void ClickWatchAd();
  void OnClickInfoBtn();
  void SetActionAfterClose();

 private:
  // Gives the item once and counts it against the limit; it needs no slot on screen.
  static void ShowReward(int slot, const ShopItemConfig& offer);
  // Sets the video slot up again once its cool-down is over.
  Routine CountDown();

  RoutineHandle countdown_;
};

}  // namespace mg
