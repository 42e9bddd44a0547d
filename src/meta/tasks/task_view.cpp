/*
 * Lays out the task list and the task popup and connects their parts to the controllers. The
 * builders create empty labels and rows, and hand over templates from which the controllers make
 * rows and cells once a task is known. Parts that exclude each other, such as Finish and Go, are
 * both built, and the controller shows one of them.
 */
#include "meta/tasks/task_view.h"

#include "core/widgets/display_item.h"
#include "meta/tasks/task_cells.h"
#include "meta/tasks/task_detail_panel.h"
#include "meta/tasks/task_item_controller.h"
#include "meta/tasks/task_panel_controller.h"
#include "ui/theme/theme.h"
#include "ui/tutorial/tutorial_view.h"

namespace mg {
namespace {

using theme::Tone;

// "Reach level" and a disc, side by side in `row`. Gives the number on the disc.
Label& AddLevelCondition(Node& row) {
  theme::Write(row, Key("txt_reach_level"), theme::kBody, {0, 60}).grow = Label::Grow::Width;
  return theme::Write(theme::Picture(row, "level_disc", {124, 124}).node(), {}, theme::kTitle.Sized(46),
                      {76, 70});
}

TaskItemController& BuildTaskRow(Node& parent) {
  Node& card = theme::Card(parent, "Task", {808, 264});
  auto& row = card.Add<TaskItemController>();
  row.taskTitle = theme::Write(card, {}, theme::kHeading.Sized(38).Aligned(anchor::kLeft));
  row.taskTitle->node().Top(60, 18, 32);
  // One node serves both as the part to show or hide and as the parent of the need cells. The 280
  // on the right keeps room for the 236 wide button.
  row.goType1 = row.Content = theme::Row(card, 14, anchor::kLeft).Fill({32, 84, 280, 44});
  row.pfItem = [](Node& content) -> DisplayItem& { return BuildNeedCell(content, 132); };
  // Takes the same area as goType1, which works because SetUpData shows exactly one of the two.
  row.goType4_5 = theme::Row(card, 14, anchor::kLeft).Fill({32, 84, 280, 44});
  row.txtTaskDes = AddLevelCondition(*row.goType4_5);

  const auto addButton = [&](const char* name, const char* text, Tone tone) -> Button& {
    Button& button = theme::TextButton(card, name, Key(text), tone, {236, 108});
    button.node().Anchor(anchor::kRight).At(-146, 24);
    return button;
  };
  row.BtnFinish =
      addButton("Finish", "txt_finish", Tone::Green).OnClick(row, &TaskItemController::OnBtnFinishClick);
  row.BtnGo = addButton("Go", "txt_go", Tone::Blue).OnClick(row, &TaskItemController::OnBtnGoClick);
  row.sfx_task_complete = "sfx_task_complete";
  return row;
}

}  // namespace

Node& BuildTaskList(Node& parent) {
  Popup popup = theme::Popup(parent, "TaskList", Key("txt_tasks"), {920, 1340});
  auto& panel = popup.root.Add<TaskPanelController>();
  popup.close.OnClick(panel, &TaskPanelController::OnHide);
  Node& well = theme::Card(popup.body, "List", Vec2(0), "well").Fill();
  panel.TaskContent = theme::ScrollColumn(well, 10);
  // Start calls SetUpData, which uses this template, so it has to be set while the popup is being
  // built.
  panel.pfTaskItem = BuildTaskRow;
  panel.tutorial12000000 = BuildFirstChoreTutorial;

  // Lies in the same well as the column of rows and is shown when no row was made.
  panel.goAllDone = theme::Column(well, 40);
  theme::Picture(*panel.goAllDone, "ui_trophy", {220, 220});
  theme::Write(*panel.goAllDone, Key("txt_tasks_all_done"), theme::kHeading, {680, 200});
  return popup.root;
}

TaskDetailPanel& BuildTaskDetail(Node& parent) {
  constexpr float kWidth = 780;
  Popup popup = theme::Popup(parent, "TaskDetail", Key("txt_task"), {900, 0});
  auto& panel = popup.root.Add<TaskDetailPanel>();
  panel.closeBtn = popup.close.OnClick(panel, &TaskDetailPanel::OnClickClose).node();

  // The frame is as high as what the task has to show.
  for (Node* part : popup.panel.Children()) part->ignoresLayout = true;
  // Added after the loop above, which exempts only the children the popup already has; the parts
  // added to the panel from here on are stacked.
  auto& stack = popup.panel.Add<LinearLayout>(Axis::Vertical, 24);
  stack.fitsContent = true;
  stack.padding = {0, 84, 0, 56};

  panel.title = theme::Write(popup.panel, {}, theme::kHeading, {kWidth, 120});
  // Either need cells or the level line fill this card: Start adds cells only for a task without
  // unlock requirements, and shows the line only for one that has them.
  Node& needs = theme::Card(popup.panel, "Needs", {kWidth, 236});
  panel.conditions = theme::Row(needs, 24).At(0, -8);
  panel.conditionTemplate = [](Node& row) -> DisplayItem& { return BuildNeedCell(row, 160); };
  panel.levelCondition = theme::Row(needs).At(0, -4);
  panel.unlockDescription = AddLevelCondition(*panel.levelCondition);

  panel.rewardSection = popup.panel.AddChild("RewardSection").Sized(kWidth, 300);
  theme::Write(*panel.rewardSection, Key("txt_rewards"), theme::kCaption.Sized(36)).node().Top(50);
  // Must hold nothing but the reward cells, because PayAndFlyRewards finds a cell by its child
  // index. The heading therefore goes into the section and not into this row.
  panel.rewards = theme::Row(*panel.rewardSection, 20, anchor::kBottom);
  panel.rewardTemplate = BuildNamedRewardCell;
  panel.tutorial0_1_1_1 = BuildFirstTaskTutorial;
  panel.tutorial13000000 = BuildDecorateTutorial;
  panel.tutorial15000000 = BuildFreeSupplyTutorial;
  panel.tutorial17000000 = BuildCharacterTutorial;

  panel.claimBtn = theme::TextButton(popup.panel, "Claim", Key("txt_claim"))
                       .OnClick(panel, &TaskDetailPanel::OnClickClaim);
  panel.playBtn = theme::TextButton(popup.panel, "Start", Key("txt_play"), Tone::Blue)
                      .OnClick(panel, &TaskDetailPanel::OnClickPlay)
                      .node();
  // Where the home screen has its Play button.
  panel.itemInQueuePosition = popup.root.AddChild("QueuePosition").Anchor(anchor::kBottom).At(0, -130);
  return panel;
}

}  // namespace mg
