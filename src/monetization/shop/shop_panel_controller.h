// The shop: the player's gems, coins and energy, the daily supplies and bundle of the player's level band,
// the video slots, the item offers, boxes, gems and coins. It is built anew at each opening and destroyed
// when closed; Instance() is null while none is open. Closing it may lead to the relax corner.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/bus/message.h"
#include "engine/scene/node.h"

namespace mg {

class CountdownLabel;
class GemCoinShopElement;
class Label;
class ScrollView;

class ShopPanelController : public Singleton<ShopPanelController>, public IMessageHandle {
 public:
  static constexpr char kRelaxOpenStamp[] = "relax_open_timestamp";
  static constexpr double kRelaxOfferSeconds = 1800;

  // The groups of daily supplies, one per level band, and the stages within the last two.
  Ref<Node> DailySupplies0, DailySupplies1, DailySupplies2;
  Ref<Node> DailySupplies1_21, DailySupplies1_22;
  Ref<Node> DailySupplies2_21, DailySupplies2_22, DailySupplies2_23;
  Ref<ScrollView> verticalScrollbar;
  Ref<Node> gemsSection;  // Where MoveShopGem brings the list.
  std::array<Ref<Node>, 3> bundlePacks;
  // Shown while the free supply is unclaimed today.
  std::vector<Ref<Node>> pigNotification;
  Ref<Label> rubyText, coinText, energyText;
  Ref<Label> txtDailyCountdown, txtDailyCountdown2;
  // Where the reward popup flies gems, coins and energy while the shop is open.
  Ref<Node> tfRuby, tfCoin, tfEnergy;
  Ref<Label> txtUnlimitedEneryTime;
  std::vector<Ref<GemCoinShopElement>> videoSlots;  // renewed at midnight
  std::string focusRegion;
  bool actionAfterClose = true;

  // Opens the shop, or gives the one that is open.
  static ShopPanelController& Spawn(std::string focusRegion = {});
  // Clears the open shop's offer on the way out, if there is one.
  static void CancelActionAfterClose();

  void SetUpDailySupplies();
  void CheckPigNotification();
  void UpdateTextResource();
  void Handle(const Message& message) override;
  // Brings the gems for sale to the top of the view, for a player short of gems.
  void MoveShopGem();
  // The shop always opens at its top; these leave the view as it is.
  void ChooseShopElement(const std::string&) {}
  void OnTabClick(int) {}
  void SetActionAfterClose(bool action) { actionAfterClose = action; }
  void OnClickClose() { ClosePanel(); }
  void ClosePanel();
  // Developer controls.
  void Addgem();
  void AddCoin();

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnMidnight();
  void ShowBoardGrid(bool shown);

  bool closing_ = false;
};

}  // namespace mg
