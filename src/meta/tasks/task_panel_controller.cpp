/*
 * Fills the task list and finds its rows again by task id. SetUpData can be repeated, as it first
 * drops the old nodes and the references to them.
 */
#include "meta/tasks/task_panel_controller.h"

#include "core/data/data_controller.h"
#include "meta/tasks/task_item_controller.h"
#include "ui/hud/place_tutorial.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr int kListedFirstType = 4;
constexpr char kFirstChore[] = "1_4_1";

}  // namespace

void TaskPanelController::SetUpData() {
  TaskContent->DestroyChildren();
  taskItemControllers.clear();
  for (const GameTask* task : Data().ListGameCurrentTasks) {
    TaskItemController& row = Instantiate(pfTaskItem, *TaskContent);
    row.SetUpData(*task);
    taskItemControllers.push_back(row);
    // This move comes after SetUpData has placed the row, so a task of this type goes on top even
    // when it is not ready. A ready row added later still lands above it.
    if (task->TaskType == kListedFirstType) row.node().SetSiblingIndex(0);
  }
  TaskContent->At(0, 0);
  goAllDone->SetActive(taskItemControllers.empty());
  if (Data().IsCompleteTask(kFirstChore)) PlaceTutorialOnce("12000000", tutorial12000000);
}

TaskItemController* TaskPanelController::GetTaskItemController(const std::string& TaskID) const {
  for (TaskItemController* row : taskItemControllers) {
    if (row->gameTask->TaskID == TaskID) return row;
  }
  return nullptr;
}

void TaskPanelController::OnHide() { theme::ClosePopup(node()); }

}  // namespace mg
