/*
 * Reads a task's title, level and needs for the screens that show it.
 */
#include "meta/tasks/task_display.h"

#include "core/data/data_controller.h"
#include "core/widgets/display_item.h"
#include "engine/text/localization.h"
#include "meta/tasks/task_cells.h"

namespace mg {

std::string TaskTitle(const GameTask& task) {
  const std::string key = task.TaskID + "_title";
  return LocOr(key, key);
}

int RequiredLevel(const GameTask& task) {
  int level = 0;
  // There is no early exit, so if several entries name a level the last one counts: 5 and then 8
  // gives 8.
  for (const KeyValue& requirement : task.UnlockRequirements) {
    if (requirement.Key == GameTask::kRequiresLevel) level = requirement.GetValueToInt();
  }
  return level;
}

void AddNeedCells(const GameTask& task, const Template<DisplayItem>& cellTemplate, Node& parent) {
  for (const KeyValue& need : task.CompleteCondition) {
    const int owned = Data().CountItem(need.Key);
    // With 1 owned and 3 needed the cell reads "1/3" and isEnough is false; owning exactly 3 is
    // enough.
    const bool isEnough = owned >= need.GetValueToInt();
    DisplayItem& cell = Instantiate(cellTemplate, parent);
    cell.SetUpData("icon_" + need.Key, fmt::format("{}/{}", owned, need.Value), isEnough, !isEnough, false);
    ShowChainOnTap(cell, need.Key);
  }
}

}  // namespace mg
