/*
 * Draws daily orders from the table and keeps them in the save as shared entries of task id and
 * start time. Before drawing, it counts the items that the main orders ask for, and the draw
 * functions use that count to filter and prefer rows. A group starts in set 1; each served order
 * moves it up a set and each expired one down. Changes end by refreshing the marks on the board,
 * and the batch draw also updates the strip of cards.
 */
#include "meta/orders/daily_tasks_manager.h"

#include <algorithm>

#include "board/game_play_controller.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/data/table_checks.h"
#include "core/helpers/lists.h"
#include "core/helpers/tool_helper.h"
#include "meta/missions/daily_missions_controller.h"
#include "meta/orders/new_task_ui_controller.h"
#include "services/firebase/firebase_service_controller.h"
#include "services/firebase/parse_table.h"

namespace mg {
namespace {

constexpr int kFirstSet = 1;
constexpr int kLastSet = 12;
// A full hand of orders, before and from the level that opens the second board's groups.
constexpr size_t kEarlyOrderCount = 6;
constexpr size_t kLateOrderCount = GameData::kMostDailyOrders;
constexpr int kLateLevel = 95;

std::vector<HeldOrder>& HeldOrders() { return Data().GetGameData().ListCurrentDailyTasks; }

// The key is the id that GetDailyGameTaskData looks up, and the value is the start time from which
// the time limit is counted.
KeyValue StartingNow(const DailyGameTask& row) { return {row.GameTask.TaskID, NumberText(GameNow())}; }

int ChainOf(const std::string& itemId) {
  const ItemDataBase* row = Data().GetItemDataBase(itemId);
  return row ? row->ItemTypeID : item_chain::kNone;
}

// The stock is read at the moment of the call, so an item stops lacking as soon as enough are
// there.
bool IsLacking(const KeyValue& need) { return Data().CountItem(need.Key) < need.GetValueToInt(); }

void MarkBoardItems() {
  if (auto board = GamePlayController::Instance()) board->CheckItemOnBoardTask();
}

}  // namespace

void DailyTasksManager::Awake() {
  if (!IsInstance()) Remove();
}

void DailyTasksManager::PrepareGameData() {
  const TableText table = FirebaseServiceController::Instance()->GetDailygameTask();
  ListDailyGameTask.Append(ParseTable<std::vector<DailyGameTask>>(table, HasUsableRows<DailyGameTask>),
                           [](const DailyGameTask& row) { return row.GameTask.TaskID; });
}

const DailyGameTask* DailyTasksManager::GetDailyGameTaskData(const std::string& TaskID) const {
  return ListDailyGameTask.Find(TaskID);
}

// Adds one for each condition that names an item, whatever amount it asks for: two orders that
// want the same item give 2. The result is a snapshot, so it must be rebuilt before a draw; both
// AddNewListCurrentDailyTasks and ResetDailyTask1Type do so first.
void DailyTasksManager::SetUpListItemTaskRequiredType() {
  ListItemTaskRequired.clear();
  for (const GameTask* task : Data().ListGameCurrentTasks) {
    for (const KeyValue& condition : task->CompleteCondition) AddToCount(ListItemTaskRequired, condition.Key);
  }
}

bool DailyTasksManager::IsMainTaskRequiredItemID(const std::string& itemID) const {
  const KeyValue* need = FindKey(ListItemTaskRequired, itemID);
  return need && IsLacking(*need);
}

bool DailyTasksManager::IsMainTaskRequiredItemTypeID(int ItemTypeID) const {
  const auto isLackingInChain = [&](const KeyValue& need) {
    return ChainOf(need.Key) == ItemTypeID && IsLacking(need);
  };
  // Items without a row have the chain kNone. Rejecting it here keeps two unknown items from
  // counting as the same chain.
  return ItemTypeID != item_chain::kNone && std::ranges::any_of(ListItemTaskRequired, isLackingInChain);
}

bool DailyTasksManager::DailyTaskConditionContainItem(const std::string& itemID) const {
  return std::ranges::any_of(HeldOrders(), [&](const HeldOrder& order) {
    const DailyGameTask* row = GetDailyGameTaskData(order->Key);
    return row && row->GameTask.AsksFor(itemID);
  });
}

void DailyTasksManager::ResetDailyTask() {
  HeldOrders().clear();
  AddNewListCurrentDailyTasks(UnlockedGroups());
}

void DailyTasksManager::CheckNewDailyUnlock() {
  // Must come first: the loop below reads the row of every held order without a null check.
  DropOrdersWithoutRow();
  const size_t held = HeldOrders().size();
  // Six orders are a full hand only below level 95; from that level on, the search goes on with
  // six held, so that the later groups get theirs.
  if (held == kLateOrderCount || (held == kEarlyOrderCount && Data().Level() < kLateLevel)) return;

  std::vector<Group> groups = UnlockedGroups();
  for (const HeldOrder& order : HeldOrders()) {
    const int heldType = GetDailyGameTaskData(order->Key)->ItemType;
    std::erase_if(groups, [&](const Group& group) { return group.itemType == heldType; });
  }
  AddNewListCurrentDailyTasks(groups);
}

void DailyTasksManager::AddNewListCurrentDailyTasks(const std::vector<Group>& groups) {
  SetUpListItemTaskRequiredType();
  for (const Group& group : groups) {
    // A group with no suitable row gets no order now; CheckNewDailyUnlock can try it again later.
    if (const DailyGameTask* row = DrawFirst(group)) {
      HeldOrders().push_back(std::make_shared<KeyValue>(StartingNow(*row)));
    }
  }
  MarkBoardItems();
  if (auto strip = NewTaskUIController::Instance()) strip->ResetCurrentDailyTasks();
}

// The entry is shared, so rewriting it in place keeps its position in the save and shows the new
// order to everyone who holds the pointer. Taking the pointer by value keeps the entry alive while
// it is removed from the list.
void DailyTasksManager::ResetDailyTask1Type(HeldOrder order, bool IsDoneTask) {
  SetUpListItemTaskRequiredType();
  const DailyGameTask* next = nullptr;
  if (const DailyGameTask* row = GetDailyGameTaskData(order->Key)) {
    // From set 5, a served order leads to set 6 and an expired one to set 4. The clamp holds the
    // ends: set 12 stays at 12 when served and set 1 at 1 when expired.
    next =
        DrawReplacement(row->ItemType, std::clamp(row->SetNo + (IsDoneTask ? 1 : -1), kFirstSet, kLastSet));
  }
  if (!next) {
    RemoveFirst(HeldOrders(), order);
    return;
  }
  *order = StartingNow(*next);
  MarkBoardItems();
}

void DailyTasksManager::CheckDailyTaskTimeOut() {
  DropOrdersWithoutRow();
  // Walks a copy, because a reset without a replacement removes the order from the list itself. A
  // replacement starts now, so a long absence costs one set and not several.
  for (const HeldOrder& order : std::vector(HeldOrders())) {
    const double start = TryParseDouble(order->Value).value_or(0);
    if (GameNow() - start >= GetDailyGameTaskData(order->Key)->TimeLimit) ResetDailyTask1Type(order, false);
  }
}

void DailyTasksManager::ResetNewDayData() {
  Data().GetGameData().BuyEnergyByGem = 0;
  ResetDailyTask();
  // The orders are reset even when no missions controller is running.
  if (auto missions = DailyMissionsController::Instance()) missions->ReSetDailyMissions();
}

// Groups follow the order in which their first unlocked row stands in the table. They hold
// pointers into the table, so they must be used before its rows change.
std::vector<DailyTasksManager::Group> DailyTasksManager::UnlockedGroups() const {
  std::vector<Group> groups;
  const int level = Data().Level();
  for (const DailyGameTask& row : ListDailyGameTask.Rows()) {
    if (row.LevelUnlock > level) continue;
    auto group = std::ranges::find(groups, row.ItemType, &Group::itemType);
    // insert returns the place of the new group, so the row below goes into it and not past the
    // end.
    if (group == groups.end()) group = groups.insert(group, {row.ItemType, {}});
    group->rows.push_back(&row);
  }
  return groups;
}

// The table can change under a save, through remote configuration or an update.
void DailyTasksManager::DropOrdersWithoutRow() {
  std::erase_if(HeldOrders(), [this](const HeldOrder& order) { return !GetDailyGameTaskData(order->Key); });
}

bool DailyTasksManager::NamesLackingChain(const std::vector<KeyValue>& entries) const {
  return std::ranges::any_of(
      entries, [this](const KeyValue& entry) { return IsMainTaskRequiredItemTypeID(ChainOf(entry.Key)); });
}

// An order that asks for items of a chain the main orders still lack is left out. Once the player
// has enough of those items, it can be drawn again.
bool DailyTasksManager::IsCandidate(const DailyGameTask& row, int set) const {
  return row.SetNo == set && !NamesLackingChain(row.GameTask.CompleteCondition);
}

// Prefers the first order that pays the very item a main order lacks.
const DailyGameTask* DailyTasksManager::DrawFirst(const Group& group) const {
  const auto isLackingItem = [this](const KeyValue& reward) { return IsMainTaskRequiredItemID(reward.Key); };
  Rows candidates;
  for (const DailyGameTask* row : group.rows) {
    if (!IsCandidate(*row, kFirstSet)) continue;
    // Returns at once, so the table order decides between several such rows; only the fallback
    // below is random.
    if (std::ranges::any_of(row->GameTask.Rewards, isLackingItem)) return row;
    candidates.push_back(row);
  }
  return candidates.empty() ? nullptr : ToolHelper::GetRandomInList(candidates);
}

// Prefers any order that pays an item of a chain that the main orders lack.
const DailyGameTask* DailyTasksManager::DrawReplacement(int itemType, int set) const {
  Rows candidates;
  Rows preferred;
  for (const DailyGameTask& row : ListDailyGameTask.Rows()) {
    // The order being replaced is not excluded, so at either end of the sets the same one may come
    // again.
    if (row.ItemType != itemType || !IsCandidate(row, set)) continue;
    candidates.push_back(&row);
    if (NamesLackingChain(row.GameTask.Rewards)) preferred.push_back(&row);
  }
  if (candidates.empty()) return nullptr;
  // With four candidates of which one is preferred, that one is certain; with none preferred, all
  // four have an equal place in the list.
  return ToolHelper::GetRandomInList(preferred.empty() ? candidates : preferred);
}

}  // namespace mg
