/*
 * Sells a box for coins at a price that grows with the number already bought. The price is worked
 * out from the item's row and a count in the preferences each time it is needed, so buying raises
 * the count and then rewrites the label. The coins and the box go to the game's save, the count to
 * the preferences, and each is saved separately.
 */
#include "monetization/shop/boxes_shop_element.h"

#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/data/table_checks.h"
#include "engine/host/prefs.h"
#include "engine/text/label.h"
#include "meta/rewards/reward_panel_controller.h"
#include "monetization/shop/shop_panel_controller.h"
#include "monetization/shop/shop_rules.h"
#include "services/firebase/firebase_service_controller.h"
#include "ui/hud/top_bar_controller.h"

namespace mg {
namespace {

std::string CountKey(const std::string& boxId) { return BoxesShopElement::BOX_SHOP_TIMESTAMP + boxId; }

}  // namespace

int BoxesShopElement::BoughtCount(const std::string& boxId) {
  // The preferences are outside input. So many boxes would cost the dearest price that a table may set.
  constexpr int kMostCounted = kMostOfACurrency / shop::kBoxPriceStep;
  return Prefs::GetIntWithin(CountKey(boxId), 0, kMostCounted);
}

// With a first price of 100 and 3 boxes bought, the next costs 100 + 3 * 15 = 145.
int BoxesShopElement::Price() const { return shop::BoxPrice(itemCost, BoughtCount(boxId)); }

void BoxesShopElement::Start() {
  // Without a row for the box, the cost keeps the value it was built with.
  if (const ItemDataBase* row = Data().GetItemDataBase(boxId)) itemCost = row->Cost;
  SetUpData();
}

void BoxesShopElement::SetUpData() { costText->SetText(std::to_string(Price())); }

void BoxesShopElement::OnClickPurchaseBtn() {
  // Read once, before the count rises, so that the check, the payment and the log all use the same
  // price.
  const int price = Price();
  DataController& data = Data();
  if (data.Gold() < price) {
    PlaySfx("sfx_error");
    if (const auto shop = ShopPanelController::Instance()) shop->ChooseShopElement(shop_region::kCoins);
    return;
  }
  // The price and the box reach the save together.
  data.SetGold(data.Gold() - price);
  data.AddItemInQueue(NewItem(boxId), false);
  Prefs::SetInt(CountKey(boxId), BoughtCount(boxId) + 1);
  data.SaveData();
  Prefs::Save();
  FirebaseServiceController::Instance()->LogSpend("coin", price, "coin_spend_box_buy");
  Broadcast(Msg::OnDataChange);
  RewardPanelController::Spawn(RewardList{{boxId, "1"}});
  SetUpData();
}

}  // namespace mg
