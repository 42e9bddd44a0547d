/*
 * Runs the card of a timed order on top of the common order card. SetUpData ties it to the held
 * order and subscribes to the global timer, and each tick redraws the time left. Serving and
 * running out both end in Replace, which stops the ticks, has the manager rewrite the held order
 * and lets the strip build the next card.
 */
#include "meta/orders/daily_task_ui_controller.h"

#include "board/game_play_controller.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/helpers/lists.h"
#include "core/helpers/tool_helper.h"
#include "core/resource_helper.h"
#include "engine/draw/image.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "meta/orders/daily_tasks_manager.h"
#include "meta/orders/new_task_ui_controller.h"
#include "meta/orders/order_tracking.h"
#include "ui/hud/ui_controller.h"

namespace mg {
namespace {

constexpr double kImpatientSeconds = 30;

}  // namespace

// The order must have a table row, which the strip checks before it creates the card. The
// subscription comes last, so a tick finds the fields filled.
void DailytaskUIController::SetUpData(const HeldOrder& order) {
  kv = order;
  timeStamp = TryParseDouble(order->Value).value_or(0);
  DailyGameTask = DailyTasksManager::Instance()->GetDailyGameTaskData(order->Key);
  NewTaskUIItemController::SetUpData(DailyGameTask->GameTask);
  CheckCanCompleteTask();
  ShowTimeLeft();
  GlobalTimer::Instance()->SubcribeITimer(*this);
}

std::string DailytaskUIController::GetCustomerFigure(int number) const {
  return ResourceHelper::Instance()->GetCustomerFigureDaily(number);
}

void DailytaskUIController::CheckCanCompleteTask() {
  NewTaskUIItemController::CheckCanCompleteTask();
  // Only the clock disappears when the items are ready; the time limit keeps running in OnTick.
  Clock->SetActive(!isFinish);
}

bool DailytaskUIController::IsWithdrawn() const {
  return !Contains(Data().GetGameData().ListCurrentDailyTasks, kv);
}

void DailytaskUIController::OnBtnInfoClick() { Instantiate(infoDailyTask, ActiveScene()); }

void DailytaskUIController::OnTick() {
  if (isSevice || IsWithdrawn()) return;
  ShowTimeLeft();
  // The exchange is reached only below the threshold and lets the mood show once.
  if (SecondsLeft() < kImpatientSeconds && !std::exchange(unHappy, true)) ShowMood("frustrating");
  if (SecondsLeft() > 0) return;
  // The card must leave the strip's list before Replace. A replacement can have the same TaskID,
  // and the strip would then find the old card and build no new one.
  NewTaskUIController::Instance()->Forget(*this);
  Leave();
  Replace(false);
}

double DailytaskUIController::SecondsLeft() const {
  return DailyGameTask->TimeLimit - (GameNow() - timeStamp);
}

void DailytaskUIController::ShowTimeLeft() {
  const double left = std::max(0.0, SecondsLeft());
  txtTimeCountDown->SetText(ToolHelper::GetTextTime(left, true));
  // The bar fills as time passes: 150 of 600 seconds left gives 0.75.
  imgProgressTimeCOuntDown->fillAmount = static_cast<float>(1 - left / std::max(1, DailyGameTask->TimeLimit));
}

void DailytaskUIController::PayOrder() {
  UIController::Instance()->SpawnTaskReward(*gameTask, requireHolder);
}

void DailytaskUIController::CloseOrder() {
  Replace(true);
  // Named through gameTask, because Replace may already have rewritten kv to the next order.
  TrackOrderDone("Daily_" + gameTask->TaskID);
}

void DailytaskUIController::Replace(bool wasServed) {
  GlobalTimer::Instance()->UnSubcribeITimer(*this);
  DailyTasksManager::Instance()->ResetDailyTask1Type(kv, wasServed);
  NewTaskUIController::Instance()->ResetCurrentDailyTasks();
  // Needed here as well, since the manager returns before marking the board when it finds no
  // replacement.
  if (auto board = GamePlayController::Instance()) board->CheckItemOnBoardTask();
}

}  // namespace mg
