/*
 * Decides whether a table may be used, by testing its rows against fixed bounds and against the
 * ids of the shipped tables. The small helpers hold one rule each, and the IsUsable overloads join
 * them with &&, so the first failed test settles the answer. RowsUsable and HasUsableRows build
 * one InstalledItems for a whole table and pick the overload by the row type. The whole-table
 * functions at the end run those row checks first, then look for what only the rows together show:
 * missing ids, repeated tasks and shared cells. The answer is a plain yes or no for the table; no
 * row is repaired or dropped.
 */
#include "core/data/table_checks.h"
#include "core/records/item_id.h"

#include "engine/data/record.h"
#include "monetization/ads/player_classify_controller.h"
#include "monetization/shop/shop_rules.h"
#include "services/firebase/table_text.h"

namespace mg {
namespace {

// Just the id column of an item row, which is all that InstalledItems keeps.
struct ItemRowId {
  std::string ID;
  RECORD(ID)
};

struct TaskRowId {
  std::string TaskID;
  RECORD(TaskID)
};

struct LevelRowNumber {
  int Level = 0;
  RECORD(Level)
};

// One way only: `present` may hold more than `wanted`. Wanted 1, 2 against present 1, 2, 3 passes;
// wanted 1, 4 does not. An empty `wanted` always passes.
template <class Wanted, class Present>
bool HoldsAll(const Wanted& wanted, const Present& present) {
  return std::ranges::all_of(wanted, [&present](const auto& id) { return present.contains(id); });
}

// Both ends belong to the range.
bool Within(int number, int least, int most) { return number >= least && number <= most; }
bool IsNumber(int number) { return Within(number, 0, kMostNumber); }
// The lower end is 0 for every number, so a field that must be at least 1 needs Within instead.
bool AllWithin(std::initializer_list<int> numbers, int most) {
  return std::ranges::all_of(numbers, [most](int number) { return Within(number, 0, most); });
}
bool IsBoard(int board) { return Within(board, kAnyBoard, 1); }

template <class List>
bool IsShort(const List& list) {
  return std::ssize(list) <= kMostEntries;
}

// Item ids with counts: what an order needs, or a drop table's weights and pity counts.
bool HasItemCounts(const std::vector<KeyValue>& list, const InstalledItems& items) {
  // The counts are text in the table, so one that does not parse refuses the whole list. "1000"
  // passes, "1001" and "x" do not, and an empty list does. `count` is tested before it is
  // dereferenced.
  return IsShort(list) && std::ranges::all_of(list, [&items](const KeyValue& entry) {
           const std::optional<int> count = TryParseInt(entry.Value);
           return items.Has(entry.Key) && count && Within(*count, 0, kMostOfOneItem);
         });
}

// The key picks the limit: 5000 of a currency passes, while 5000 of an item is over kMostOfOneItem
// and refuses the list. A key that is neither a currency word nor an installed item is refused at
// any amount.
bool IsRewardList(const RewardList& list, const InstalledItems& items) {
  return IsShort(list) && std::ranges::all_of(list, [&items](const KeyValue& entry) {
           const std::optional<int> amount = TryParseInt(entry.Value);
           if (!amount) return false;
           if (IsCurrencyWord(entry.Key)) return Within(*amount, 0, kMostOfACurrency);
           return items.Has(entry.Key) && Within(*amount, 0, kMostOfOneItem);
         });
}

// An empty list passes, and so does a repeated id. Callers that need at least one item test for
// that themselves.
bool AreItems(const std::vector<std::string>& ids, const InstalledItems& items) {
  return IsShort(ids) && std::ranges::all_of(ids, [&items](const std::string& id) { return items.Has(id); });
}

bool AreNumbers(const std::vector<int>& numbers) {
  return IsShort(numbers) && std::ranges::all_of(numbers, IsNumber);
}

}  // namespace

// Parses both shipped tables on each construction, so build one and pass it along rather than one
// for each row. Repeated ids fall together in the sets.
InstalledItems::InstalledItems() {
  for (ItemRowId& row : FromJson<std::vector<ItemRowId>>(ShippedTable("Item_Data").text))
    ids_.insert(std::move(row.ID));
  for (TaskRowId& row : FromJson<std::vector<TaskRowId>>(ShippedTable("task_data").text))
    tasks_.insert(std::move(row.TaskID));
}

// Lets RowsUsable take a table that is a plain list of item ids.
bool IsUsable(const std::string& itemId, const InstalledItems& items) { return items.Has(itemId); }

bool IsUsable(const GameTask& row, const InstalledItems& items) {
  // Only a level requirement has its value read, and it must be a number from 0 to kMostNumber.
  // Requirements with other keys pass as they are.
  const auto isReadable = [](const KeyValue& requirement) {
    if (requirement.Key != GameTask::kRequiresLevel) return true;
    const std::optional<int> level = TryParseInt(requirement.Value);
    return level && IsNumber(*level);
  };
  // The conditions go through HasItemCounts and the rewards through IsRewardList, so an order may
  // pay a currency but cannot ask for one unless the shipped item table has that id.
  return !row.TaskID.empty() && IsNumber(row.TaskType) && IsBoard(row.BoardConfig) &&
         HasItemCounts(row.CompleteCondition, items) && IsRewardList(row.Rewards, items) &&
         IsShort(row.UnlockRequirements) && std::ranges::all_of(row.UnlockRequirements, isReadable);
}

// The order inside the row keeps to the rules of a plain GameTask. The time limit starts at 1, so
// a daily order with no time at all is refused.
bool IsUsable(const DailyGameTask& row, const InstalledItems& items) {
  return IsUsable(row.GameTask, items) && Within(row.TimeLimit, 1, kMostNumber) && IsNumber(row.ItemType) &&
         IsNumber(row.LevelUnlock) && IsNumber(row.SetNo);
}

bool IsUsable(const ItemDataBase& row, const InstalledItems& items) {
  // For columns that name another item or carry a marker in its place; each column has its own
  // markers.
  const auto isItemOr = [&items](const std::string& id, std::initializer_list<std::string_view> markers) {
    return items.Has(id) || std::ranges::find(markers, id) != markers.end();
  };
  // The row's own ID must parse but need not be installed, so a remote table may add rows.
  // Whatever a row merges into or drops must be installed, or be one of the markers.
  return ItemId::TryParse(row.ID) && isItemOr(row.MergeID, {"", "0"}) &&
         isItemOr(row.DropItemLastID, {"", item_id::kRemoved}) && HasItemCounts(row.DropItem, items) &&
         HasItemCounts(row.DropItemPoint, items) && HasItemCounts(row.SubTypeDrop, items) &&
         HasItemCounts(row.SubTypeDropPoint, items) && IsBoard(row.BoardConfig) &&
         AllWithin({row.ItemType, row.ItemLevel, row.ItemTypeID, row.Rarity, row.SubType, row.StackRecharge,
                    row.SubTypeRecharge},
                   kMostNumber) &&
         AllWithin({row.Cost, row.SellPrice, row.SpeedUpCost}, kMostOfACurrency) &&
         AllWithin({row.NumberDropPerStack, row.MaxStack, row.DropPerStackSubType, row.MaxStackSubType},
                   kMostOfOneItem);
}

// At least one task is required, and each must be in the shipped task table. That a task is listed
// once needs the whole table, so IsUsableLevelTable checks it.
bool IsUsable(const PlayerLevelData& row, const InstalledItems& items) {
  return Within(row.Level, 1, kMostNumber) && IsNumber(row.Exp) && IsRewardList(row.Rewards, items) &&
         !row.TaskRequire.empty() && IsShort(row.TaskRequire) &&
         std::ranges::all_of(row.TaskRequire, [&items](const std::string& id) { return items.HasTask(id); });
}

bool IsUsable(const MilestonesData& row, const InstalledItems& items) {
  return Within(row.ID, 1, kMostNumber) && IsNumber(row.Exp) && IsRewardList(row.Rewards, items) &&
         AreNumbers(row.LevelRequire);
}

bool IsUsable(const DiscoveryReward& row, const InstalledItems& items) {
  return IsNumber(row.Level) && IsRewardList(row.Rewards, items);
}

bool IsUsable(const KeyValueMaxLevel& row, const InstalledItems& items) {
  // The sources of a chain that are not items; each has its icon, as every item has.
  constexpr std::string_view kSourceWords[] = {"Order", "LevelUp", "Shop"};
  const auto isSource = [&items, &kSourceWords](const std::string& source) {
    return items.Has(source) || std::ranges::find(kSourceWords, source) != std::end(kSourceWords);
  };
  const std::vector<std::string> sources = Split(row.Source, ',');
  // An empty Source is accepted before its split parts are looked at. Value has no such exception:
  // every part of it must be an installed item.
  return TryParseInt(row.Key).has_value() && IsNumber(row.LevelThreshold) &&
         AreItems(Split(row.Value, ','), items) && IsShort(sources) &&
         (row.Source.empty() || std::ranges::all_of(sources, isSource));
}

// Slot1 must name at least one item, while the list of receipts, and the sources of a receipt, may
// be empty.
bool IsUsable(const ItemType8Config& row, const InstalledItems& items) {
  const auto isReceipt = [&items](const ItemType8Receipt& receipt) {
    return items.Has(receipt.Target) && items.Has(receipt.Final) && AreItems(receipt.Source, items);
  };
  return items.Has(row.ItemID) && !row.Slot1.empty() && AreItems(row.Slot1, items) && IsShort(row.Receipts) &&
         std::ranges::all_of(row.Receipts, isReceipt);
}

bool IsUsable(const InitItemIDs& row, const InstalledItems& items) {
  return !row.ItemIDRoots.empty() && AreItems(row.DropIDs, items);
}

// The pointer is tested first, because the other tests read through it. IsUsableBoard relies on
// this and on the grid test when it turns points into indexes. The status is compared as an int,
// since a value read from data need not be one of the enumerators.
bool IsUsable(const ItemPtr& boardItem, const InstalledItems& items) {
  return boardItem && items.Has(boardItem->ID) && boardItem->Point.IsOnGrid() &&
         Within(static_cast<int>(boardItem->ITEM_STATUS), 0, static_cast<int>(ITEM_STATUS::SEAL_TO_NONE));
}

bool IsUsable(const ShopItemConfig& row, const InstalledItems& items) {
  // Only these two currencies can be a price, and 0 is refused. An empty Cost list still passes,
  // as all_of is true for no entries.
  const auto isPrice = [](const KeyValue& cost) {
    const std::optional<int> price = TryParseInt(cost.Value);
    return (cost.Key == "Coin" || cost.Key == "Gem") && price && Within(*price, 1, kMostOfACurrency);
  };
  return items.Has(row.ID) && IsShort(row.Cost) && std::ranges::all_of(row.Cost, isPrice) &&
         AllWithin({row.Ads, row.Type_ID, row.LevelThreshold}, kMostNumber) &&
         Within(row.Limit, 0, kMostOfOneItem);
}

// A single record rather than a table of rows, so it does not pass through RowsUsable and builds
// its own InstalledItems.
bool IsUsable(const DoubleBubbleConfig& config) {
  const InstalledItems items;
  const auto linksChains = [](const KeyValue& link) {
    return TryParseInt(link.Key) && TryParseInt(link.Value);
  };
  // Gathered into one list so that AreNumbers can bound them all in one call.
  const std::vector<int> numbers = {config.UnlockLevelID,
                                    config.Change209_4_1_Percent,
                                    config.LuckyGiftPercent,
                                    config.MainTaskRequiredPercent,
                                    config.MainTaskRequiredItemTypeIDPercent,
                                    config.MaxDoubleBubble};
  // BasePercent needs at least kUseItem entries, PerLevel and Max at least kGenerator. Longer
  // lists pass up to kMostEntries, the limit inside AreNumbers.
  return std::ssize(config.BasePercent) >= item_kind::kUseItem &&
         std::ssize(config.PerLevel) >= item_kind::kGenerator &&
         std::ssize(config.Max) >= item_kind::kGenerator && AreNumbers(numbers) &&
         AreNumbers(config.BasePercent) && AreNumbers(config.PerLevel) && AreNumbers(config.Max) &&
         AreNumbers(config.GemBonus) && AreNumbers(config.GemBonusMax) &&
         AreNumbers(config.ItemPackMilestone) && AreItems(config.NoneDropBubble, items) &&
         IsShort(config.LinkedItemTypeID) && std::ranges::all_of(config.LinkedItemTypeID, linksChains);
}

bool IsUsable(const PlayerClassifyData& table) {
  // Three thresholds of each sort, and 1 + 2 * 3 = 7 classes. A table with six collections of ad
  // settings is refused.
  constexpr size_t kThresholds = 3, kClasses = 1 + 2 * kThresholds;
  const auto isPlacement = [](const AdsSetting& setting) {
    return !setting.adsName.empty() && AllWithin({setting.adsQuota, setting.adsCooldown}, kMostNumber);
  };
  const auto isClass = [&isPlacement](const AdsSettings& placements) {
    return IsShort(placements.adsSettings) && std::ranges::all_of(placements.adsSettings, isPlacement);
  };
  // A NaN fails both comparisons, so it is refused as well.
  const auto isAmount = [](float dollars) { return dollars >= 0 && dollars <= kMostNumber; };
  return table.moneyThreshold.size() >= kThresholds && table.LevelThresholds.size() >= kThresholds &&
         table.adsSettingsCollection.size() >= kClasses && IsShort(table.moneyThreshold) &&
         IsShort(table.adsSettingsCollection) && std::ranges::all_of(table.moneyThreshold, isAmount) &&
         AreNumbers(table.LevelThresholds) && std::ranges::all_of(table.adsSettingsCollection, isClass);
}

bool IsUsableItemTable(const std::vector<ItemDataBase>& rows) {
  if (!HasUsableRows(rows)) return false;
  // The views point into `rows`, which outlives the set.
  std::unordered_set<std::string_view> present;
  for (const ItemDataBase& row : rows) present.insert(row.ID);
  // The temporary InstalledItems lives until the end of this statement, which is as long as the
  // reference from Ids() is used. Do not keep that reference in a variable.
  return HoldsAll(InstalledItems().Ids(), present);
}

bool IsUsableTaskTable(const std::vector<GameTask>& rows) {
  if (!HasUsableRows(rows)) return false;
  std::unordered_set<std::string_view> present;
  for (const GameTask& row : rows) present.insert(row.TaskID);
  return HoldsAll(InstalledItems().Tasks(), present);
}

bool IsUsableLevelTable(const std::vector<PlayerLevelData>& rows) {
  // RowsUsable would accept an empty table; the test for level 1 at the end refuses it.
  if (!RowsUsable(rows)) return false;
  std::unordered_set<int> present;
  std::unordered_set<std::string_view> tasks;
  for (const PlayerLevelData& row : rows) {
    present.insert(row.Level);
    for (const std::string& id : row.TaskRequire) {
      // insert reports false for an id already in the set, so a task listed twice refuses the
      // table, whether in one level or in two.
      if (!tasks.insert(id).second) return false;
    }
  }
  std::vector<int> shipped;
  for (const LevelRowNumber& row : FromJson<std::vector<LevelRowNumber>>(ShippedTable("Level_Data").text))
    shipped.push_back(row.Level);
  // With levels 1, 2 and 3 shipped, a table of 1 to 4 passes and one of 1 and 3 does not.
  return present.contains(1) && HoldsAll(shipped, present);
}

bool IsUsableBoard(const ItemList& items) {
  // The row check has to come before the loop, which dereferences each item and uses its cell as
  // an index. More items than cells could not fit one to a cell. An empty board passes.
  if (std::ssize(items) > Point::kCellCount || !RowsUsable(items)) return false;
  std::vector<bool> taken(Point::kCellCount);
  for (const ItemPtr& item : items) {
    if (taken[item->Point.ToArrayIndex()]) return false;
    taken[item->Point.ToArrayIndex()] = true;
  }
  return true;
}

}  // namespace mg
