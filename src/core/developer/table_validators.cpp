/*
 * Checks the shipped item and task tables when the game starts and logs an error for each fault,
 * changing nothing. CheckValidItemdatabase loads the items, checks its own rows, and then starts
 * CheckValidTask, which looks up every id of the orders in those items. The order matters, because
 * the lookups search the loaded item table.
 */
#include "core/developer/table_validators.h"

#include "engine/data/json_value.h"
#include "services/firebase/parse_table.h"

namespace mg {
namespace {

// What the weights of a DropItem list must add up to, such as 60, 30 and 10.
constexpr int kWholeWeight = 100;

// Every drop needs an entry in the pity list. `pityName` is that list's column.
void CheckPity(const ItemDataBase& row, const KeyValue& drop, const std::vector<KeyValue>& pity,
               std::string_view pityName) {
  // With no pity list at all, the error comes once for each drop of the row.
  if (pity.empty()) {
    log::Error("Invalid NO {} ItemID {}", pityName, row.ID);
  } else if (!FindKey(pity, drop.Key)) {
    log::Error("Invalid {} {} NOT CONTAIN ItemID {}", row.ID, pityName, drop.Key);
  }
}

using ListsGiven = CheckValidTask::ListsGiven;

// Reads the raw JSON to learn which lists a row really gives, so that a missing or null list can
// be reported as such. `nestedIn` names the member that holds the order, or is null when the row
// is the order itself. The result has one entry for each row, in table order.
std::vector<ListsGiven> ListsOf(const std::string& tableText, const char* nestedIn) {
  const JsonDocument document(tableText);
  const JsonValue rows = document.Root();
  std::vector<ListsGiven> lists;
  for (size_t i = 0; i < rows.Size(); ++i) {
    const JsonValue task = nestedIn ? rows.At(i).Member(nestedIn) : rows.At(i);
    const auto given = [&](std::string_view column) {
      return !task.IsNull() && !task.Member(column).IsNull();
    };
    lists.push_back({given("CompleteCondition"), given("Rewards")});
  }
  return lists;
}

// `kind` is empty for a main order.
void CheckOrder(const GameTask& task, ListsGiven given, std::string_view kind, bool mayPayCoins) {
  const auto items = CheckValidItemdatabase::Instance();
  if (!given.conditions) log::Error("Error {}CompleteCondition NULL {}", kind, task.TaskID);
  for (const KeyValue& needed : task.CompleteCondition) {
    items->CheckId(needed.Key, fmt::format("CheckValidTask {}CompleteCondition ItemID", kind));
  }
  if (!given.rewards) log::Error("Error {}Reward NULL {}", kind, task.TaskID);
  for (const KeyValue& reward : task.Rewards) {
    // Only daily orders may pay coins. In a main order the coin key is looked up like any item id.
    if (mayPayCoins && reward.Key == reward_key::kCoin) continue;
    items->CheckId(reward.Key, fmt::format("CheckValidTask {}Reward ItemID", kind));
  }
}

}  // namespace

// Only logs, so callers carry on with the next id. `note` is put in front of the message and
// brings its own trailing space where one is wanted.
void CheckValidItemdatabase::CheckId(const std::string& id, std::string_view note) const {
  if (std::ranges::find(ItemDataBases, id, &ItemDataBase::ID) == ItemDataBases.end())
    log::Error("{}Invalid ItemID {}", note, id);
}

void CheckValidItemdatabase::Start() {
  // Must be filled before any row is checked, since a row may name an item that comes later in the
  // table.
  ItemDataBases = ParseShippedTable<std::vector<ItemDataBase>>("Item_Data");
  for (const ItemDataBase& row : ItemDataBases) CheckRow(row);
  log::Info("Passs Check ItemDataBase");
  // Started from here and not from a Start of its own, so that the items are loaded by then.
  CheckValidTask::Instance()->CheckData();
}

void CheckValidItemdatabase::CheckRow(const ItemDataBase& row) const {
  // The last item of a chain merges into nothing, so it has no id to look up.
  if (!row.IsTopOfChain()) CheckId(row.MergeID, "MergeID ");

  int total = 0;
  for (const KeyValue& drop : row.DropItem) {
    CheckId(drop.Key, "DropItem ");
    CheckPity(row, drop, row.DropItemPoint, "DropItemPoint");
    total = SaturatingAdd(total, drop.GetValueToInt());
  }
  // A row without drops is exempt, as its total is 0.
  if (!row.DropItem.empty() && total != kWholeWeight) log::Error("Invalid {} DropItemPoint Total", row.ID);
  // The pity lists are checked on their own too, for they may name items that are not among the
  // drops.
  for (const KeyValue& pity : row.DropItemPoint) CheckId(pity.Key, "DropItemPoint ");

  for (const KeyValue& drop : row.SubTypeDrop) {
    CheckId(drop.Key, "SubTypeDrop ");
    CheckPity(row, drop, row.SubTypeDropPoint, "SubTypeDropPoint");
  }
  for (const KeyValue& pity : row.SubTypeDropPoint) CheckId(pity.Key, "SubTypeDropPoint ");

  // Neither an empty value nor the removal marker is an item, so neither is looked up.
  if (!row.DropItemLastID.empty() && row.DropItemLastID != item_id::kRemoved)
    CheckId(row.DropItemLastID, "DropItemLastID ");
}

void CheckValidTask::CheckData() {
  const std::string tasks = ShippedTable("task_data").text;
  std::ranges::move(FromJson<std::vector<GameTask>>(tasks), std::back_inserter(ListGameTasks));
  // Both lists come from the same text and grow together, so index i means the same order in each.
  std::ranges::move(ListsOf(tasks, nullptr), std::back_inserter(listsGiven_));
  for (size_t i = 0; i < ListGameTasks.size(); ++i)
    CheckOrder(ListGameTasks[i], listsGiven_[i], "", /*mayPayCoins=*/false);
  log::Info("Pass CheckValidTask ");

  const std::string daily = ShippedTable("DailyTask").text;
  ListDailyGameTask = FromJson<std::vector<DailyGameTask>>(daily);
  const std::vector<ListsGiven> dailyLists = ListsOf(daily, "GameTask");
  // The daily orders sit in the "GameTask" member of their rows, and they alone may pay coins.
  for (size_t i = 0; i < ListDailyGameTask.size(); ++i)
    CheckOrder(ListDailyGameTask[i].GameTask, dailyLists[i], "DailyTask ", /*mayPayCoins=*/true);
  log::Info("Pass CheckValidTask DailyTask");
}

}  // namespace mg
