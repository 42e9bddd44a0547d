/*
 * Shows one offer and sells it, at once for coins or gems or after a rewarded video. Both ways go
 * through ShowReward, which lowers the stored remaining count, pays the item and saves; the set-up
 * then reads the count again to bring the button up to date. That count is shared with
 * ItemFreebiesController, which resets it at each draw.
 */
#include "monetization/shop/item_freebies_element.h"

#include <algorithm>

#include "board/chain_popup/list_item_info_panel_controller.h"
#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/rewards/pay_rewards.h"
#include "engine/draw/image.h"
#include "engine/host/prefs.h"
#include "engine/text/label.h"
#include "meta/missions/daily_missions_controller.h"
#include "meta/rewards/reward_panel_controller.h"
#include "monetization/ads/ads_controller.h"
#include "monetization/ads/rewarded_video.h"
#include "monetization/ads/video_button.h"
#include "monetization/shop/item_freebies_controller.h"
#include "monetization/shop/shop_panel_controller.h"
#include "platform/analytics.h"
#include "services/firebase/firebase_service_controller.h"
#include "ui/hud/top_bar_controller.h"

namespace mg {
namespace {

constexpr int kItemShopMission = 10;

}  // namespace

int ItemFreebiesElement::Remaining(int slot, const ShopItemConfig& offer) {
  // The upper bound is held at 0 or more, so a negative limit cannot turn the range around.
  return Prefs::GetIntWithin(ItemFreebiesController::RemainKey(slot), 0, std::max(offer.Limit, 0),
                             offer.Limit);
}

// The payment is fixed by the slot's position, not read from the row. Without an offer the old
// icon and name stay set, but SetUpData hides them.
void ItemFreebiesElement::Init(std::optional<ShopItemConfig> offer, shop::Payment payment) {
  itemData = std::move(offer);
  currency = payment;
  if (itemData) {
    itemIcon->SetSprite("icon_" + itemData->ID);
    itemName->SetText(Key("name_" + itemData->ID));
  }
  SetUpData();
}

void ItemFreebiesElement::SetUpData() {
  // Hiding all three first clears the button of an earlier offer; at most one is shown again
  // below.
  coinBtn->node().SetActive(false);
  gemBtn->node().SetActive(false);
  videoBtn->node().SetActive(false);
  emptyLook->SetActive(!itemData);
  itemIcon->node().Parent()->SetActive(itemData.has_value());
  itemName->node().SetActive(itemData.has_value());
  infoBtn->SetActive(itemData.has_value());
  amountLeft->node().Parent()->SetActive(itemData.has_value());
  if (!itemData) return;

  const int left = Remaining(slot, *itemData);
  // The label counts purchases made, not those left: with a limit of 5 and 3 left it reads "2/5".
  amountLeft->SetText(fmt::format("{}/{}", itemData->Limit - left, itemData->Limit));
  if (currency == shop::Payment::Video) {
    videoBtn->node().SetActive(true);
    // A slot bought up keeps its button, greyed, until the next draw.
    videoBtn->SetEnabled(left > 0);
    // A sold-out slot stops here, so it neither logs a shown ad nor starts a countdown.
    if (left <= 0) {
      videoBtn->button->SetInteractable(false);
      videoBtn->button->label->SetText(Key("txt_shop_sold_out"));
      return;
    }
    videoBtn->SetCaption(Key("txt_video_watch"));
    videoBtn->Refresh();
    const VideoButton::State state = videoBtn->GetState();
    if (state == VideoButton::State::Ready) Service<Analytics>().LogEvent("ads_show", {{"source", adsName}});
    if (state == VideoButton::State::CoolingDown && !countdown_.IsRunning())
      countdown_ = StartRoutine(CountDown());
    return;
  }
  Button& button = currency == shop::Payment::Gems ? *gemBtn : *coinBtn;
  button.node().SetActive(true);
  button.SetInteractable(left > 0);
  button.label->SetText(std::to_string(itemData->Price(currency == shop::Payment::Gems ? "Gem" : "Coin")));
}

// In the cool-down's last second its whole seconds left read 0 while it still runs, and the set-up would
// start the countdown again at once; so the countdown always waits a second first.
Routine ItemFreebiesElement::CountDown() {
  do co_await RealSeconds(1);
  while (AdsController::Instance()->GetAdsCooldownSecond(adsName) > 0);
  SetUpData();
}

void ItemFreebiesElement::ShowReward(int slot, const ShopItemConfig& offer) {
  // The count is read again from the preferences, and the last purchase takes it from 1 to 0.
  // Nothing here refuses an empty slot: the callers check beforehand that something is left.
  Prefs::SetInt(ItemFreebiesController::RemainKey(slot), Remaining(slot, offer) - 1);
  const RewardList reward{{offer.ID, "1"}};
  PayRewards(reward, {.reportEnergy = false, .items = RewardItems::EnergyOnly, .showQueue = true});
  Data().SaveData();
  Prefs::Save();
  RewardPanelController::Spawn(reward);
}

void ItemFreebiesElement::OnClickPurchaseBtn() {
  // Video slots are turned away because the code below treats every payment other than gems as
  // coins.
  if (!itemData || currency == shop::Payment::Video || Remaining(slot, *itemData) <= 0) return;
  const bool forGems = currency == shop::Payment::Gems;
  const int price = itemData->Price(forGems ? "Gem" : "Coin");
  DataController& data = Data();
  // A player who is short leaves here with balance and count unchanged.
  if ((forGems ? data.Gem() : data.Gold()) < price) {
    PlaySfx("sfx_error");
    if (const auto shop = ShopPanelController::Instance()) {
      shop->ChooseShopElement(forGems ? shop_region::kGems : shop_region::kCoins);
      shop->MoveShopGem();
    }
    return;
  }
  // The price is taken before the item is paid, and both reach the save in ShowReward.
  if (forGems) {
    data.SetGem(data.Gem() - price);
  } else {
    data.SetGold(data.Gold() - price);
  }
  ShowReward(slot, *itemData);
  if (const auto missions = DailyMissionsController::Instance())
    missions->OnAddDailyMissionsDataValue(kItemShopMission, 1);
  SetActionAfterClose();
  Service<Analytics>().LogEvent(forGems ? "buy_item_gem" : "buy_item_coin", {{"source", itemData->ID}});
  FirebaseServiceController::Instance()->LogSpend(forGems ? "gem" : "coin", price,
                                                  forGems ? "gem_spend_item_buy" : "coin_spend_item_buy");
  // Sent once the balance has changed, so that listeners such as the shop's totals read the new
  // amounts.
  Broadcast(Msg::OnDataChange);
  SetUpData();
}

void ItemFreebiesElement::ClickWatchAd() {
  if (!itemData || Remaining(slot, *itemData) <= 0) return;
  // The grant holds copies of the slot number and the offer, so it pays the item the video was
  // started for even if Init has since given the slot another one.
  ShowRewardedVideo({.placement = adsName,
                     .grant = [slot = slot, offer = *itemData] { ShowReward(slot, offer); },
                     .afterwards = BoundTo(*this, [this] { SetUpData(); })});
}

void ItemFreebiesElement::OnClickInfoBtn() {
  if (itemData) ListItemInfoPanelController::Spawn(itemData->ID);
}

// Clears the flag that ClosePanel checks, so a shop in which something was bought closes without
// leading to the relax corner.
void ItemFreebiesElement::SetActionAfterClose() { ShopPanelController::CancelActionAfterClose(); }

}  // namespace mg
