#include "core/records/game_data.h"

#include <algorithm>
#include <array>

#include "core/helpers/tool_helper.h"
#include "core/records/game_data_bounds.h"
#include "core/records/number_text.h"
#include "engine/base/log.h"

namespace mg {
namespace {

// Every list of items the record holds: both boards, both storages and the queue.
std::array<ItemList*, 5> ItemLists(GameData& data) {
  return {&data.IIDOnBoard, &data.IIDOnBoard1, &data.IIDInInventory, &data.IIDInInventory1,
          &data.ListItemInQueue};
}

// A damaged save may put two items on one cell, or one off the board. The board shows the first item of a
// cell and sends the others to the queue, but only once it opens; until then every other screen would count
// both. The load does the same at once, so that nothing is lost and no cell holds two.
void QueueDisplacedItems(GameData& data) {
  for (ItemList* board : {&data.IIDOnBoard, &data.IIDOnBoard1}) {
    std::vector<Point> taken;
    ItemList kept;
    for (ItemPtr& item : *board) {
      if (item->Point.IsOnGrid() && std::ranges::find(taken, item->Point) == taken.end()) {
        taken.push_back(item->Point);
        kept.push_back(std::move(item));
      } else {
        log::Warning("The item {} finds the cell {} taken or missing, and waits in the queue", item->ID,
                     item->Point.ToString());
        data.ListItemInQueue.push_back(std::move(item));
      }
    }
    *board = std::move(kept);
  }
}

// No amount of a currency is below zero; a save that says otherwise is damaged, and would let the player
// spend into debt or show a negative count.
void ClearNegativeAmounts(GameData& data) {
  for (Collectible& currency : data.collectibles) {
    if (currency.amount >= 0) continue;
    log::Warning("The save holds {} of the currency {}; it loads as 0", currency.amount, currency.id);
    currency.amount = 0;
  }
}

// The counts and stamps that the save keeps as text are read wherever they are used, and an entry that is
// not a number would throw there at every use, in the middle of a player's action. So each is read once
// here, and one that does not read goes, as the other repairs do.
using Reads = bool (*)(const KeyValue&);

bool KeyAndValueAreInts(const KeyValue& entry) { return TryParseInt(entry.Key) && TryParseInt(entry.Value); }
bool ValueIsInt(const KeyValue& entry) { return TryParseInt(entry.Value).has_value(); }
bool ValueIsNumber(const KeyValue& entry) { return TryParseDouble(entry.Value).has_value(); }

bool Unreadable(const KeyValue& entry, Reads reads, std::string_view list) {
  if (reads(entry)) return false;
  log::Warning("The save's {} holds \"{}\": \"{}\", which does not read as a number; it is dropped", list,
               entry.Key, entry.Value);
  return true;
}

void DropUnreadable(std::vector<KeyValue>& entries, Reads reads, std::string_view list) {
  std::erase_if(entries, [&](const KeyValue& entry) { return Unreadable(entry, reads, list); });
}

void DropUnreadableNumbers(GameData& data) {
  DropUnreadable(data.CurrentUnlockItemLevel, KeyAndValueAreInts, "CurrentUnlockItemLevel");
  DropUnreadable(data.ListDailyMission, KeyAndValueAreInts, "ListDailyMission");
  DropUnreadable(data.ListTimeStamp, ValueIsNumber, "ListTimeStamp");
  DropUnreadable(data.ListIAP, ValueIsInt, "ListIAP");
  DropUnreadable(data.ListIAPDaily, ValueIsInt, "ListIAPDaily");
  std::erase_if(data.ListCurrentDailyTasks, [](const HeldOrder& order) {
    return Unreadable(*order, ValueIsNumber, "ListCurrentDailyTasks");
  });
  for (ItemList* items : ItemLists(data)) {
    for (const ItemPtr& item : *items) {
      DropUnreadable(item->DropItemPoint, ValueIsInt, "DropItemPoint");
      DropUnreadable(item->SubTypeDropPoint, ValueIsInt, "SubTypeDropPoint");
    }
  }
}

}  // namespace

GameData::GameData() : EnergyTimeStamp(ToolHelper::ConvertToUnixTimeNow()) {}

GameData::GameData(std::vector<Collectible> currencies) : GameData() { collectibles = std::move(currencies); }

std::string GameDataToJson(const GameData& data) { return ToJson(data); }

GameData GameDataFromJson(std::string_view text) {
  auto data = FromJson<GameData>(text);
  // A null in one of these lists stands for nothing, and the game follows their entries unchecked.
  for (ItemList* items : ItemLists(data)) std::erase(*items, nullptr);
  std::erase(data.ListCurrentDailyTasks, nullptr);
  QueueDisplacedItems(data);
  ClearNegativeAmounts(data);
  DropUnreadableNumbers(data);
  HoldToReach(data);
  return data;
}

namespace {

// Calls `each` with every stamp of the record that the game clock made, those kept as text among them; a text
// is written again only when its stamp has changed.
template <class Each>
void ForEachGameClockStamp(GameData& data, Each each) {
  const auto inText = [&each](std::string& text) {
    if (const auto stamp = TryParseDouble(text)) {
      double moved = *stamp;
      each(moved);
      if (moved != *stamp) text = NumberText(moved);
    }
  };
  for (ItemList* items : ItemLists(data)) {
    for (const ItemPtr& item : *items) {
      for (double* stamp : {&item->DropItemTimeStamp, &item->SubTypeDropTimeStamp, &item->BubbleTimeStamp,
                            &item->InInventoryTimeStamp}) {
        each(*stamp);
      }
    }
  }
  for (const HeldOrder& order : data.ListCurrentDailyTasks) inText(order->Value);
  for (KeyValue& stamp : data.ListTimeStamp) inText(stamp.Value);
  for (double* stamp :
       {&data.AdsSpeedUpTimeStamp, &data.InfinityEnergyTimeStamp, &data.ProgressPackTimeStamp}) {
    each(*stamp);
  }
}

}  // namespace

void BringStampsBack(GameData& data, double wallNow, double gameNow) {
  ForEachGameClockStamp(data, [gameNow](double& stamp) { stamp = std::min(stamp, gameNow); });
  data.EnergyTimeStamp = std::min(data.EnergyTimeStamp, wallNow);
}

// No stamp of the game clock lies before the day on which stamps begin: one that does stands for none (0, or
// -1 for the running periods), and stays so. One moved to before that day lies long ago.
void MoveGameClockStamps(GameData& data, double seconds) {
  ForEachGameClockStamp(data, [seconds](double& stamp) {
    if (stamp > 0) stamp = std::max(0.0, stamp + seconds);
  });
}

}  // namespace mg
