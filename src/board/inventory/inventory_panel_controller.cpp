/*
 * Shows the stored items on shelves, moves them back to the board and sells further slots.
 * SetUpData rebuilds all cells from the save, so it runs on opening and after a purchase. Taking
 * out one item changes the save, and the tapped cell removes itself. Closing is a routine that
 * OnShow can interrupt, and BuySlotCost carries the price from the drawn cell to OnBuySlot.
 */
#include "board/inventory/inventory_panel_controller.h"

#include "board/game_play_controller.h"
#include "board/inventory/inventory_item_controller.h"
#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "engine/anim/animator.h"
#include "monetization/pack_offers/starter_pack_icon.h"
#include "services/firebase/firebase_service_controller.h"
#include "services/firebase/parse_table.h"
#include "ui/hud/offer_gems.h"
#include "ui/hud/place_tutorial.h"

namespace mg {
namespace {

constexpr int kOrderInfoTutorialLevel = 3;
constexpr double kCloseSeconds = 0.5;

// An item's timers stand still while it is stored, by the game clock that runs them.
void ResumeTimers(IngameItemData& item) {
  // An item stored at 1000 and taken out at 1300 has its stamps moved 300 later, so the wait left
  // is the same as when it went in. A stamp of 0 stays 0.
  const double stored = GameNow() - item.InInventoryTimeStamp;
  for (double* stamp : {&item.DropItemTimeStamp, &item.SubTypeDropTimeStamp}) {
    if (*stamp != 0) *stamp += stored;
  }
}

}  // namespace

void InventoryPanelController::OnShow() {
  // Test before stopping, as Stop ends the state that is asked for. Without the stop, Close would
  // go on to hide the reopened panel.
  if (closing_.IsRunning()) animator->Play("Appear");
  closing_.Stop();
  node().SetActive(true).touchable = true;
  SetUpData();
}

void InventoryPanelController::OnHide() {
  if (!closing_.IsRunning()) closing_ = StartRoutine(Close());
}

Routine InventoryPanelController::Close() {
  if (Data().Level() == kOrderInfoTutorialLevel) PlaceTutorialOnce("TutShowOrderInfo", pfTutShowOrderInfo);
  miniPack->DestroyChildren();
  animator->Play("Disappear");
  // Blocks taps while the panel fades out. OnShow turns them on again.
  node().touchable = false;
  co_await Seconds(kCloseSeconds);
  node().SetActive(false);
  if (!Data().CanPutItemInInventory()) OfferMoreRoom();
}

void InventoryPanelController::SetUpData() {
  TaskContent->DestroyChildren();
  inventoryItemControllers.clear();
  const GameData& save = Data().GetGameData();
  // One more than the slots, for the cell that buys the next.
  const int shown =
      std::max<int>(save.InventorySlot, save.IIDInInventory.size()) + NextSlotPrice().has_value();
  Node* shelf = nullptr;
  // With 6 slots, 4 items and a price for the next slot there are 7 cells: 0 to 3 hold items, 4
  // and 5 stay empty, and 6 sells a slot.
  for (int index = 0; index < shown; ++index) {
    if (index % kSlotsPerShelf == 0) shelf = &Instantiate(prfKego, *TaskContent);
    FillSlot(shelf->Child(index % kSlotsPerShelf).SetActive(true), index);
  }
  ShowMiniPack();
}

void InventoryPanelController::FillSlot(Node& slot, int index) {
  const GameData& save = Data().GetGameData();
  if (index < std::ssize(save.IIDInInventory)) {
    InventoryItemController& cell = Instantiate(pfItemInventory, slot);
    cell.SetUpData(save.IIDInInventory[index]);
    inventoryItemControllers.emplace_back(cell);
  } else if (index >= save.InventorySlot) {
    // The price exists here: an index past both the items and the slots is the extra cell, which
    // SetUpData adds only when there is a price.
    BuySlotCost = NextSlotPrice().value();
    Instantiate(pfItemInventoryBuySlot, slot).SetUpData(std::to_string(BuySlotCost));
  }
}

std::optional<int> InventoryPanelController::NextSlotPrice() {
  const GameData& save = Data().GetGameData();
  const auto prices = ParseShippedTable<std::vector<int>>("Buy_Slot");
  // Slots counted in InventorySlotBought do not raise the price: 9 slots, 2 of them such, look up
  // entry 7.
  const int own = save.InventorySlot - save.InventorySlotBought;
  if (own < 0 || own >= GameData::kMostOwnSlots || own >= std::ssize(prices)) return std::nullopt;
  return prices[own];
}

void InventoryPanelController::ShowMiniPack() {
  miniPack->DestroyChildren();
  const auto offers = StarterPackIcon::Instance();
  if (!offers) {
    miniPack->SetActive(false);
  } else if (offers->SpwanMiniPack(*miniPack)) {
    miniPack->SetActive(true);
  }
}

void InventoryPanelController::OfferMoreRoom() {
  if (auto offers = StarterPackIcon::Instance()) offers->SpawnInventoryPack();
}

bool InventoryPanelController::OnItemClick(ItemPtr item) {
  GamePlayController& board = *GamePlayController::Instance();
  // A free cell is found before anything changes, so on a full board the item stays stored and
  // false keeps its inventory cell.
  IHolder* cell = board.GetRandomEmptyItemHolder();
  if (!cell) {
    PlaySoundGamePlay("sfx_cant_spawn");
    return false;
  }
  item->Point = cell->GetPoint();
  Data().RemoveItemInventory(item);
  // Must precede the spawn, so that the item returns to the board with its stamps already moved.
  ResumeTimers(*item);
  board.SpawnItemController(item, *cell, BtnInventory->WorldPosition());
  Broadcast(Msg::OnItemSpawned, ItemEvent{item->ID, ITEM_STATUS::NONE});
  PlaySoundGamePlay("sfx_spawn_manual");
  return true;
}

void InventoryPanelController::OnBuySlot() {
  if (Data().Gem() < BuySlotCost) {
    miniPack->SetActive(false);
    OfferGems();
    return;
  }
  ++Data().GetGameData().InventorySlot;
  Data().AddGem(-BuySlotCost);
  FirebaseServiceController::Instance()->LogSpend("gem", BuySlotCost, "gem_spend_inventory");
  Broadcast(Msg::OnDataChange);
  // Comes after the charge and the log, because the rebuild overwrites BuySlotCost with the price
  // of the next slot.
  SetUpData();
  PlaySoundGamePlay("sfx_collect_gems");
}

}  // namespace mg
