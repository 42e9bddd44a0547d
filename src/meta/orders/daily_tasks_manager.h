// Keeps the timed daily orders: one held order for each unlocked group of the table, drawn so that it never
// competes with the main orders for a merge chain. It also knows which items the main orders still lack.
// Nothing here writes the save.
#pragma once

#include <string>
#include <vector>

#include "core/data/indexed_table.h"
#include "core/records/game_data.h"
#include "engine/scene/component.h"

namespace mg {

class DailyTasksManager : public FirstSingleton<DailyTasksManager> {
 public:
  using Rows = std::vector<const DailyGameTask*>;
  struct Group {
    int itemType;
    Rows rows;
  };

  // Item id, and how many condition entries of the current main orders name it.
  std::vector<KeyValue> ListItemTaskRequired;

  void PrepareGameData();
  const DailyGameTask* GetDailyGameTaskData(const std::string& TaskID) const;

  void SetUpListItemTaskRequiredType();
  bool IsMainTaskRequiredItemID(const std::string& itemID) const;
  bool IsMainTaskRequiredItemTypeID(int ItemTypeID) const;
  bool DailyTaskConditionContainItem(const std::string& itemID) const;

  // Replaces all held orders by a fresh set.
  void ResetDailyTask();
  // Draws an order for each unlocked group that has none.
  void CheckNewDailyUnlock();
  void AddNewListCurrentDailyTasks(const std::vector<Group>& groups);
  // Rewrites a held order in place, one set up when it was served and one set down when it ran out. With
  // nothing to replace it by, the order leaves the save.
  void ResetDailyTask1Type(HeldOrder order, bool IsDoneTask);
  void CheckDailyTaskTimeOut();
  void ResetNewDayData();

 private:
  void Awake() override;

  std::vector<Group> UnlockedGroups() const;
  void DropOrdersWithoutRow();
  bool NamesLackingChain(const std::vector<KeyValue>& entries) const;
  bool IsCandidate(const DailyGameTask& row, int set) const;
  const DailyGameTask* DrawFirst(const Group& group) const;
  const DailyGameTask* DrawReplacement(int itemType, int set) const;

  IndexedTable<std::string, DailyGameTask> ListDailyGameTask;
};

}  // namespace mg
