#include "core/records/game_data_bounds.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/records/number_text.h"
#include "engine/base/log.h"

namespace mg {
namespace {

// A new game's inventory slots.
constexpr int kFirstSlots = 3;
// A count that an action raises by one, a milestone or a purchase: a player would tap for years to reach it,
// and the game may add to it for as long again without overflowing.
constexpr int kMostCount = 100000000;
// Stocks, drops and pity counts of one item, and the level of a merge chain: the tables' bound on a number.
constexpr int kMostOfAnItem = 1000000;
// Unlimited energy: the grants of years.
constexpr int kMostUnlimitedSeconds = 100000000;
// Entries of any list of ids or of counts by id, each of which names a row of a table or a step of the game.
constexpr int kMostListed = 10000;
// Items waiting in the queue, which each reward unit and each displaced item joins.
constexpr int kMostQueued = 10000;
// What one item lists: its pity counters and its recipe slots.
constexpr int kMostPerItem = 100;

template <class Number>
void Hold(Number& value, Number lowest, Number highest, std::string_view field) {
  const Number held = std::clamp(value, lowest, highest);
  if (held == value) return;
  log::Warning("The save's {} is {}, which the game cannot reach; it loads as {}", field, value, held);
  value = held;
}

// A number that the save keeps as text; the load has already dropped one that does not read.
void HoldText(std::string& text, int lowest, int highest, std::string_view field) {
  const std::optional<int> number = TryParseInt(text);
  if (!number) return;
  int held = *number;
  Hold(held, lowest, highest, field);
  if (held != *number) text = std::to_string(held);
}

void HoldValues(std::vector<KeyValue>& entries, int lowest, int highest, std::string_view field) {
  for (KeyValue& entry : entries) HoldText(entry.Value, lowest, highest, field);
}

template <class List>
void HoldLength(List& list, size_t most, std::string_view field) {
  if (list.size() <= most) return;
  log::Warning("The save's {} holds {} entries, more than the game makes; the first {} are kept", field,
               list.size(), most);
  list.resize(most);
}

// The game reads the first entry of a key and adds none for a key it holds, so a later one is never read.
template <class List, class Key>
void KeepFirstOfEachKey(List& list, Key key, std::string_view field) {
  std::unordered_set<std::string> seen;
  const size_t before = list.size();
  std::erase_if(list, [&](const auto& entry) { return !seen.insert(key(entry)).second; });
  if (list.size() != before) {
    log::Warning("The save's {} names {} entries twice or more; the first of each is kept", field,
                 before - list.size());
  }
  HoldLength(list, kMostListed, field);
}

std::string Itself(const std::string& id) { return id; }
std::string KeyOf(const KeyValue& entry) { return entry.Key; }

void HoldLevel(const GameData& data) {
  if (data.Level <= GameData::kLastLevel) return;
  log::Warning("The save is at level {}, beyond the story's end at {}", data.Level, GameData::kLastLevel);
  throw JsonError("the level " + std::to_string(data.Level) + " is beyond the story's end");
}

// The slots that gems buy, one price each in "Buy_Slot", above the three of a new game, and those that packs
// grant, which raise both counts together.
void HoldSlots(GameData& data) {
  const int granted = std::clamp(data.InventorySlotBought, 0, GameData::kMostGrantedSlots);
  const int slots = std::clamp(data.InventorySlot, granted + kFirstSlots, granted + GameData::kMostOwnSlots);
  if (slots != data.InventorySlot || granted != data.InventorySlotBought) {
    log::Warning("The save holds {} inventory slots, {} of them granted; it loads with {} and {}",
                 data.InventorySlot, data.InventorySlotBought, slots, granted);
    data.InventorySlot = slots;
    data.InventorySlotBought = granted;
  }
  Hold(data.InventorySlotBoughtNewActive, 0, granted, "InventorySlotBoughtNewActive");
}

void HoldCounters(GameData& data) {
  Hold(data.Day, 1, kMostCount, "Day");
  Hold(data.BuyEnergyByGem, 0, kMostCount, "BuyEnergyByGem");
  Hold(data.DailyMissionMilstone, 0, kMostCount, "DailyMissionMilstone");
  Hold(data.AdsFullCount, 0, kMostCount, "AdsFullCount");
  Hold(data.CurrentProgressPack, GameData::kNone, kMostListed, "CurrentProgressPack");
  Hold(data.InfinityEnergyDuration, GameData::kNone, kMostUnlimitedSeconds, "InfinityEnergyDuration");
  // The level-up pays once, or twice after the doubling video.
  Hold(data.x2Rewards, 1, 2, "x2Rewards");
  HoldValues(data.CurrentUnlockItemLevel, 1, kMostOfAnItem, "CurrentUnlockItemLevel");
  // A claimed mission holds -1.
  HoldValues(data.ListDailyMission, -1, kMostCount, "ListDailyMission");
  HoldValues(data.ListIAP, 1, kMostCount, "ListIAP");
  HoldValues(data.ListIAPDaily, 1, kMostCount, "ListIAPDaily");
}

// A lag is never negative, the game clock being never ahead of the wall clock: a record that says otherwise
// has its stamps read as this device's, as an older version's are.
void HoldClockLag(GameData& data) {
  if (data.GameClockLag >= 0 || data.GameClockLag == GameData::kNone) return;
  log::Warning("The save's clock lag is {}; its stamps load as this device's", data.GameClockLag);
  data.GameClockLag = GameData::kNone;
}

void HoldItem(IngameItemData& item) {
  // A status that the game does not have holds the item in nothing: it is free.
  const int status = static_cast<int>(item.ITEM_STATUS);
  if (status < static_cast<int>(ITEM_STATUS::NONE) || status > static_cast<int>(ITEM_STATUS::SEAL_TO_NONE)) {
    log::Warning("The save's item {} has the status {}, which the game does not have; it loads free", item.ID,
                 status);
    item.ITEM_STATUS = ITEM_STATUS::NONE;
  }
  Hold(item.UnlockStart, unlock_state::kIdle, unlock_state::kReady, "UnlockStart");
  for (int* stock :
       {&item.Stack, &item.CurrentItemCandrop, &item.StackSubType, &item.CurrentSubTypeItemCandrop})
    Hold(*stock, 0, kMostOfAnItem, "item stock");
  for (std::vector<KeyValue>* counters : {&item.DropItemPoint, &item.SubTypeDropPoint}) {
    HoldLength(*counters, kMostPerItem, "pity counters");
    HoldValues(*counters, 0, kMostOfAnItem, "pity counter");
  }
  HoldLength(item.Type8SlotIDs, kMostPerItem, "recipe slots");
}

// Stored items beyond the slots were never stored by the game; they wait in the queue instead.
void HoldItemLists(GameData& data) {
  if (std::ssize(data.IIDInInventory) > data.InventorySlot) {
    log::Warning("The save stores {} items in {} slots; the rest wait in the queue",
                 data.IIDInInventory.size(), data.InventorySlot);
    data.ListItemInQueue.insert(data.ListItemInQueue.begin(),
                                data.IIDInInventory.begin() + data.InventorySlot, data.IIDInInventory.end());
    data.IIDInInventory.resize(data.InventorySlot);
  }
  // Lists that no operation fills.
  HoldLength(data.IIDInInventory1, 0, "IIDInInventory1");
  HoldLength(data.ListInitItemIDs1, 0, "ListInitItemIDs1");
  HoldLength(data.ListItemInQueue, kMostQueued, "ListItemInQueue");
  HoldLength(data.ListInitItemIDs, kMostListed, "ListInitItemIDs");
  for (InitItemIDs& drops : data.ListInitItemIDs) HoldLength(drops.DropIDs, kMostPerItem, "first drops");
  for (ItemList* items : {&data.IIDOnBoard, &data.IIDOnBoard1, &data.IIDInInventory, &data.ListItemInQueue}) {
    for (const ItemPtr& item : *items) HoldItem(*item);
  }
}

void HoldIdLists(GameData& data) {
  const std::pair<std::vector<std::string>*, std::string_view> ids[] = {
      {&data.CurrentTasks, "CurrentTasks"},
      {&data.DoneTasks, "DoneTasks"},
      {&data.CheckFADoneTasks, "CheckFADoneTasks"},
      {&data.Tutorials, "Tutorials"},
      {&data.ListDiscoveryID, "ListDiscoveryID"}};
  for (const auto& [list, field] : ids) KeepFirstOfEachKey(*list, Itself, field);
  const std::pair<std::vector<KeyValue>*, std::string_view> counts[] = {
      {&data.CurrentUnlockItemLevel, "CurrentUnlockItemLevel"},
      {&data.ListDailyMission, "ListDailyMission"},
      {&data.ListTimeStamp, "ListTimeStamp"},
      {&data.ListIAP, "ListIAP"},
      {&data.ListIAPDaily, "ListIAPDaily"}};
  for (const auto& [list, field] : counts) KeepFirstOfEachKey(*list, KeyOf, field);
  KeepFirstOfEachKey(
      data.ListCurrentDailyTasks, [](const HeldOrder& order) { return order->Key; }, "ListCurrentDailyTasks");
  HoldLength(data.ListCurrentDailyTasks, GameData::kMostDailyOrders, "ListCurrentDailyTasks");
  KeepFirstOfEachKey(
      data.collectibles, [](const Collectible& currency) { return std::to_string(currency.id); },
      "collectibles");
  KeepFirstOfEachKey(
      data.decorationStates, [](const DecorationState& piece) { return std::to_string(piece.id); },
      "decorationStates");
  for (DecorationState& piece : data.decorationStates) {
    HoldLength(piece.skins, kMostPerItem, "skins");
    for (int& skin : piece.skins) Hold(skin, DecorationState::kLocked, DecorationState::kApplied, "skin");
  }
}

}  // namespace

void HoldToReach(GameData& data) {
  HoldLevel(data);
  HoldSlots(data);
  HoldCounters(data);
  HoldClockLag(data);
  HoldItemLists(data);
  HoldIdLists(data);
}

}  // namespace mg
