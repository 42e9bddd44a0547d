/*
 * Keeps the shop's item offers in the preferences, as an item id and a remaining count per slot,
 * and turns them back into table rows. LoadOffers decides between the kept offers and a new draw;
 * the refreshes for gems and for a video both discard what is stored and let it run again.
 * GenerateItems then hands each slot its offer and its kind of payment. The clock's tick only
 * watches for the end of the refresh video's cool-down.
 */
#include "monetization/shop/item_freebies_controller.h"

#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/data/table_checks.h"
#include "core/helpers/tool_helper.h"
#include "engine/host/host.h"
#include "engine/host/prefs.h"
#include "meta/orders/daily_tasks_manager.h"
#include "monetization/ads/ads_controller.h"
#include "monetization/ads/rewarded_video.h"
#include "monetization/ads/video_button.h"
#include "monetization/shop/item_freebies_element.h"
#include "monetization/shop/shop_panel_controller.h"
#include "platform/analytics.h"
#include "services/firebase/firebase_service_controller.h"
#include "services/firebase/parse_table.h"
#include "ui/hud/top_bar_controller.h"

namespace mg {
namespace {

// Whether the current orders still need the row's item, or the item that it merges into.
bool IsWanted(const ShopItemConfig& row) {
  const auto orders = DailyTasksManager::Instance();
  if (!orders) return false;
  if (orders->IsMainTaskRequiredItemID(row.ID)) return true;
  const ItemDataBase* item = Data().GetItemDataBase(row.ID);
  // The look ahead is one merge step: an item further up the chain does not make the row wanted.
  // An empty MergeID or "0" is taken as having no next item.
  return item && !item->MergeID.empty() && item->MergeID != "0" &&
         orders->IsMainTaskRequiredItemID(item->MergeID);
}

// The result points into the given table, so it holds only while that vector lives unchanged; null
// means that the id is not there.
const ShopItemConfig* FindRow(const std::vector<ShopItemConfig>& table, const std::string& id) {
  const auto found = std::ranges::find(table, id, &ShopItemConfig::ID);
  return found == table.end() ? nullptr : &*found;
}

}  // namespace

std::string ItemFreebiesController::OfferKey(int slot) { return "active_freebies_" + std::to_string(slot); }

std::string ItemFreebiesController::RemainKey(int slot) {
  return "active_freebies_slot_" + std::to_string(slot) + "_remain";
}

std::vector<ShopItemConfig> ItemFreebiesController::ReadTable() {
  return ParseTable<std::vector<ShopItemConfig>>(FirebaseServiceController::Instance()->GetShopItemConfig(),
                                                 HasUsableRows<ShopItemConfig>);
}

shop::FreebieOffers ItemFreebiesController::LoadOffers(const std::vector<ShopItemConfig>& table) {
  const DateTime drawn = ToolHelper::ConvertFromUnixTime(Prefs::GetFloat(ITEM_FREE_TIMESTAMP));
  const DateTime now = Host::Current().Clock().Now();
  std::vector<std::string> ids;
  for (int slot = 0; slot < shop::kFreebieSlots; ++slot) {
    // Slots without a key are skipped, so an index into ids matches its slot only when all keys
    // exist. The size check below ensures that before any id is used by index.
    if (Prefs::HasKey(OfferKey(slot))) ids.push_back(Prefs::GetString(OfferKey(slot)));
  }
  // Another stored version empties the ids, which makes the size check force a draw. Storing the
  // current version keeps this from happening at each load.
  if (Prefs::GetInt(kResetKey) != kResetVersion) {
    ids.clear();
    Prefs::SetInt(kResetKey, kResetVersion);
  }

  shop::FreebieOffers offers;
  bool drawAnew = ids.size() < shop::kFreebieSlots || shop::AreFreebiesStale(drawn, now);
  for (int slot = 0; slot < shop::kFreebieSlots && !drawAnew; ++slot) {
    // An empty id is a slot that the last draw could not fill; an id that the table lost calls for a draw.
    if (ids[slot].empty()) continue;
    // One lost row ends the loop and replaces all the offers, including those already found.
    const ShopItemConfig* row = FindRow(table, ids[slot]);
    if (row) offers[slot] = *row;
    drawAnew = !row;
  }
  if (drawAnew) {
    Prefs::SetFloat(ITEM_FREE_TIMESTAMP, static_cast<float>(ToolHelper::ConvertToUnixTime(now)));
    offers = shop::DrawFreebies(table, Data().Level(), IsWanted);
    for (int slot = 0; slot < shop::kFreebieSlots; ++slot) {
      // An unfilled slot is stored as an empty id, not left without a key, since a missing key
      // would force a new draw at every load.
      Prefs::SetString(OfferKey(slot), offers[slot] ? offers[slot]->ID : "");
      Prefs::SetInt(RemainKey(slot), offers[slot] ? offers[slot]->Limit : 0);
    }
  }
  Prefs::Save();
  return offers;
}

void ItemFreebiesController::Start() {
  // Paired with the removal in OnDestroy; both look the clock up and do without it when there is
  // none.
  if (const auto clock = GlobalTimer::Instance()) clock->SubcribeITimer(*this);
  itemsConfig = ReadTable();
  GenerateItems();
  SetUpData();
}

void ItemFreebiesController::OnDestroy() {
  if (const auto clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(*this);
}

void ItemFreebiesController::SetUpData() {
  coolingDown_ = false;
  watchAdsBtn->node().SetActive(IsVideoReady());
  if (!IsVideoReady()) return;
  coolingDown_ = AdsController::Instance()->HasCooldown(adsName);
  if (!coolingDown_) Service<Analytics>().LogEvent("ads_show", {{"source", adsName}});
}

void ItemFreebiesController::OnTick() {
  // If the cool-down still has a fraction of a second to run, the set-up raises the flag again and
  // the next tick tries once more.
  if (coolingDown_ && AdsController::Instance()->GetAdsCooldownSecond(adsName) <= 0) SetUpData();
}

void ItemFreebiesController::GenerateItems() {
  const shop::FreebieOffers offers = LoadOffers(itemsConfig);
  for (int slot = 0; slot < shop::kFreebieSlots; ++slot) {
    if (itemElements[slot]) itemElements[slot]->Init(offers[slot], shop::kSlotPayments[slot]);
  }
}

void ItemFreebiesController::DiscardOffers(const std::string& videoPlacement) {
  const double now = ToolHelper::ConvertToUnixTimeNow();
  Prefs::SetFloat(ITEM_FREE_TIMESTAMP, static_cast<float>(now - kSecondsPerDay));
  AdsController::Instance()->ResetAdsCoolDown(videoPlacement);
  for (int slot = 0; slot < shop::kFreebieSlots; ++slot) {
    // The missing keys alone make the next LoadOffers draw anew; the stamp set back by a day is a
    // second reason for it.
    Prefs::DeleteKey(OfferKey(slot));
    Prefs::DeleteKey(RemainKey(slot));
  }
  Prefs::Save();
}

void ItemFreebiesController::RefreshItemList() {
  DiscardOffers(itemElements[0]->adsName);
  GenerateItems();
}

void ItemFreebiesController::OnClickRefreshItemList() {
  DataController& data = Data();
  // With too few gems the offers stay as they are and the view moves to the gems for sale.
  if (data.Gem() < kRefreshGems) {
    PlaySfx("sfx_error");
    if (const auto shop = ShopPanelController::Instance()) {
      shop->ChooseShopElement(shop_region::kGems);
      shop->MoveShopGem();
    }
    return;
  }
  data.SetGem(data.Gem() - kRefreshGems);
  data.SaveData();
  Broadcast(Msg::OnDataChange);
  RefreshItemList();
  FirebaseServiceController::Instance()->LogSpend("gem", kRefreshGems, "gem_shop_refresh");
}

void ItemFreebiesController::BtnWatchAdRefesh() {
  // The draw belongs to the grant, which uses static methods and a copied placement name and so
  // does not depend on this component. What follows is bound to the component: it loads the stored
  // offers and shows them.
  ShowRewardedVideo({.placement = adsName,
                     .grant =
                         [videoPlacement = itemElements[0]->adsName] {
                           DiscardOffers(videoPlacement);
                           LoadOffers(ReadTable());
                         },
                     .afterwards = BoundTo(*this, [this] {
                       GenerateItems();
                       SetUpData();
                     })});
}

}  // namespace mg
