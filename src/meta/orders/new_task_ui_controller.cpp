/*
 * Keeps the strip of order cards in step with the main and daily orders. SetUpData builds the
 * missing cards and subscribes to board changes, which make the cards check their items and sort
 * again. ResetCurrentDailyTasks does nothing until SetUpData has run; it then drops cards whose
 * order was withdrawn and adds cards for held orders that have none.
 */
#include "meta/orders/new_task_ui_controller.h"

#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/helpers/lists.h"
#include "meta/orders/daily_task_ui_controller.h"
#include "meta/orders/daily_tasks_manager.h"

namespace mg {
namespace {

using Card = Ref<NewTaskUIItemController>;

bool IsOnShownBoard(const GameTask& task) {
  return task.BoardConfig == kAnyBoard || task.BoardConfig == Data().CurrentBoard;
}

// Highest first; equal scores keep their order.
void SortByScore(std::vector<Card>& cards) {
  // An insertion sort: each card moves in front of the first one with a lower score. Scores 2, 5,
  // 5 become 5, 5, 2, with the two fives in their old order.
  for (auto next = cards.begin(); next != cards.end(); ++next) {
    const auto place = std::ranges::upper_bound(cards.begin(), next, (*next)->Score, std::greater(),
                                                [](const Card& card) { return card->Score; });
    std::rotate(place, next, next + 1);
  }
}

}  // namespace

void NewTaskUIController::SetUpData() {
  isBuilt_ = true;
  // Unsubscribing first keeps a repeated call from subscribing twice.
  RemoveSubcriber();
  Subscribe(*this, {Msg::OnItemOnBoardChange, Msg::OnBackToMergeScene});
  for (const GameTask* task : Data().ListGameCurrentTasks) {
    if (!IsOnShownBoard(*task) || GetNewTaskUIItemController(task->TaskID)) continue;
    NewTaskUIItemController& card = Instantiate(pfTaskItem, *TaskContainer);
    card.SetUpData(*task);
    taskItemControllers.push_back(card);
  }
  ResetCurrentDailyTasks();
  CheckCanCompleteTask();
  CheckFinishAllTask();
}

void NewTaskUIController::Handle(const Message& message) {
  if (message.type == Msg::OnItemOnBoardChange) return CheckCanCompleteTask();
  RemoveSubcriber();
  // Walks a copy, so that a card may leave the list while its serving is completed.
  for (const Card& card : std::vector(taskItemControllers)) card->CompleteServeNow();
}

void NewTaskUIController::RemoveSubcriber() {
  Unsubscribe(*this, {Msg::OnItemOnBoardChange, Msg::OnBackToMergeScene});
}

void NewTaskUIController::CheckCanCompleteTask() {
  for (const Card& card : taskItemControllers) card->CheckCanCompleteTask();
  SortByScore(taskItemControllers);
  // Moving each card to the end in turn gives the nodes the order of the list and leaves the other
  // children in front.
  for (const Card& card : taskItemControllers) card->node().SetAsLastSibling();
}

void NewTaskUIController::InitDailyTaskItem(const HeldOrder& order) {
  const DailyGameTask* row = DailyTasksManager::Instance()->GetDailyGameTaskData(order->Key);
  if (!row || !IsOnShownBoard(row->GameTask)) return;
  DailytaskUIController& card = Instantiate(pfDailyTaskItem, *TaskContainer);
  card.SetUpData(order);
  taskItemControllers.push_back(card);
}

void NewTaskUIController::CheckFinishAllTask() {
  // Without data for the current level, the button stays as it was.
  if (!Data().GetPlayerLevelData(Data().Level())) return;
  BtnFinishAll->SetActive(Data().GetTaskLevelProgress() == 1);
  ResetCurrentDailyTasks();
}

void NewTaskUIController::ResetCurrentDailyTasks() {
  if (!isBuilt_) return;
  // A new day replaces all held orders, and yesterday's customers go with them.
  for (const Card& card : std::vector(taskItemControllers)) {
    // A card in service stays even if its order is gone, so that the serving can finish.
    if (card->isSevice || !card->IsWithdrawn()) continue;
    Forget(*card);
    card->Leave();
  }
  for (const HeldOrder& order : Data().GetGameData().ListCurrentDailyTasks) {
    if (!GetNewTaskUIItemController(order->Key)) InitDailyTaskItem(order);
  }
}

NewTaskUIItemController* NewTaskUIController::GetNewTaskUIItemController(const std::string& TaskID) const {
  for (const Card& card : taskItemControllers) {
    if (card->gameTask->TaskID == TaskID) return card;
  }
  return nullptr;
}

void NewTaskUIController::MoveToFront(NewTaskUIItemController& card) const {
  // The first place after the children that are not cards.
  card.node().SetSiblingIndex(fixedChildren_);
}

// Only the list entry goes; the card's node is left for Leave to deal with.
void NewTaskUIController::Forget(NewTaskUIItemController& card) { RemoveFirst(taskItemControllers, &card); }

}  // namespace mg
