/*
 * Fills one row of the task list and handles its two buttons. SetUpData must come first, since the
 * click handlers pass on the task it stored. Finish closes the list and opens the task's details,
 * while Go focuses the task and then closes the list.
 */
#include "meta/tasks/task_item_controller.h"

#include "core/audio/audio_controller.h"
#include "core/data/data_controller.h"
#include "engine/ui/button.h"
#include "meta/decoration/decoration_data_controller.h"
#include "meta/tasks/task_display.h"
#include "meta/tasks/task_panel_controller.h"

namespace mg {

void TaskItemController::SetUpData(const GameTask& task) {
  gameTask = &task;
  taskTitle->SetText(TaskTitle(task));
  const bool needsLevel = task.HasUnlockRequirements();
  goType1->SetActive(!needsLevel);
  goType4_5->SetActive(needsLevel);
  if (needsLevel) {
    txtTaskDes->SetText(std::to_string(RequiredLevel(task)));
  } else {
    AddNeedCells(task, pfItem, *Content);
  }

  const bool isReady =
      needsLevel ? Data().Level() >= RequiredLevel(task) : Data().IsCompleteTask(task.TaskID);
  BtnFinish->node().SetActive(isReady);
  BtnGo->node().SetActive(!isReady);
  // Each ready row goes to the front as it is filled, so of two ready tasks the later one ends up
  // higher.
  if (isReady) node().SetSiblingIndex(0);
}

void TaskItemController::OnBtnFinishClick() {
  BtnFinish->SetInteractable(false);
  PlaySfx(sfx_task_complete);
  CloseList();
  DecorationDataController::Instance()->ShowTaskDetail(*gameTask);
}

void TaskItemController::OnBtnGoClick() {
  DecorationDataController::Instance()->FocusTask(*gameTask);
  CloseList();
}

void TaskItemController::CloseList() { node().GetInParent<TaskPanelController>()->OnHide(); }

}  // namespace mg
