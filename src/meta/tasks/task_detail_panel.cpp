/*
 * Shows one task and carries out its claim. Start fills the popup from the task row that Spawn
 * stored, and a complete task offers Claim where others offer Play and Close. The claim runs as a
 * routine: it takes the items, marks the task done, pays, records the skin and saves, all before
 * its first wait. After that wait it broadcasts the change, starts a tutorial or an offer, and
 * closes the popup.
 */
#include "meta/tasks/task_detail_panel.h"

#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/helpers/lists.h"
#include "core/rewards/pay_rewards.h"
#include "core/widgets/display_item.h"
#include "engine/scene/stage.h"
#include "engine/text/localization.h"
#include "engine/tween/tween.h"
#include "meta/decoration/decoration_data_controller.h"
#include "meta/tasks/task_cells.h"
#include "meta/tasks/task_display.h"
#include "meta/tasks/task_view.h"
#include "monetization/remove_ads/remove_ads.h"
#include "platform/analytics.h"
#include "services/firebase/firebase_service_controller.h"
#include "ui/home/main_menu_state.h"
#include "ui/hud/item_prop.h"
#include "ui/hud/place_tutorial.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr float kFlightSeconds = 1;

// These claims leave the first fridge nearly empty, so that the player soon meets its recharge.
constexpr std::string_view kFridgeTasks[] = {"0_1_1", "0_1_2", "0_1_3"};
constexpr char kFridge[] = "1_2_4";
constexpr int kFridgeDropsLeft = 2;

// Removes one item per unit, so a need of 3 makes three lookups, each after the previous removal.
// A lookup that finds nothing is passed over.
void TakeNeededItems(const GameTask& task) {
  for (const KeyValue& need : task.CompleteCondition) {
    for (int unit = 0; unit < need.GetValueToInt(); ++unit) {
      if (const ItemPtr item = Data().GetRandomIngameItemData(need.Key)) Data().RemoveIngameItemData(item);
    }
  }
}

void MarkDone(const std::string& id) {
  DataController& data = Data();
  // The task leaves two lists: the rows in memory, and the ids in the game data.
  RemoveFirst(data.ListGameCurrentTasks, data.GetCurrentTaskData(id));
  RemoveFirst(data.GetGameData().CurrentTasks, id);
  data.RemoveCheckFADoneTasks(id);
  FirebaseServiceController::Instance()->LogEventTaskEnd(id);
  Service<Analytics>().SetUserProperty("task_played", id);
  data.GetGameData().DoneTasks.push_back(id);

  if (const ItemPtr fridge = Contains(kFridgeTasks, id) ? data.GetRandomIngameItemData(kFridge) : nullptr) {
    fridge->Stack = 1;
    fridge->CurrentItemCandrop = kFridgeDropsLeft;
  }
  // Comes after the id has joined DoneTasks, so that the check runs with this task already
  // recorded as done.
  data.ReCheckGameTask();
}

// The skin goes into the record now, to be saved with the claim. It is shown once the rewards have flown,
// whether or not the popup is still there.
void ApplySkin(const GameTask& task) {
  const FurnitureReference reference = ParseFurnitureReference(task.FunitureID);
  if (reference.skin < 0) return;
  const auto decorations = DecorationDataController::Instance();
  if (DecorationState* state = decorations->GetDecorationState(reference.furnitureId))
    state->SetSkin(reference.skin);
  // Both values are captured by copy, since the callback runs after this function has returned.
  decorations->AfterEvenIfHidden(RealSeconds(kFlightSeconds), [decorations, reference] {
    decorations->SetDecorationSkin(reference.furnitureId, reference.skin, true);
  });
}

void FlyItem(const std::string& itemId, Vec2 from, Vec2 to) {
  Node& prop = ItemProp::Spawn(from, itemId);
  tween::Scale(prop, 0.5f, kFlightSeconds).With(Ease::Out);
  tween::MoveWorld(prop, to, kFlightSeconds).With(Ease::InBack).OnComplete(prop, [&prop] { prop.Destroy(); });
}

}  // namespace

TaskDetailPanel& TaskDetailPanel::Spawn(const GameTask& task) {
  TaskDetailPanel& panel = Instantiate(BuildTaskDetail, ActiveScene());
  // Only the address is kept, and it is read right up to the end of the claim, so the row must
  // outlive the popup.
  panel.task = &task;
  return panel;
}

void TaskDetailPanel::Start() {
  const bool isComplete = Data().IsCompleteTask(task->TaskID);
  claimBtn->node().SetActive(isComplete);
  playBtn->SetActive(!isComplete);
  closeBtn->SetActive(!isComplete);
  title->SetText(TaskTitle(*task));

  levelCondition->SetActive(task->HasUnlockRequirements());
  unlockDescription->SetText(std::to_string(RequiredLevel(*task)));
  if (!task->HasUnlockRequirements()) AddNeedCells(*task, conditionTemplate, *conditions);

  rewardSection->SetActive(!task->Rewards.empty());
  for (const KeyValue& reward : task->Rewards) {
    // The key doubles as the fallback text, so a reward without a translation is shown by its key.
    const std::string nameKey = "name_" + reward.Key;
    DisplayItem& cell = Instantiate(rewardTemplate, *rewards);
    cell.SetUpData("icon_" + reward.Key, LocOr(nameKey, nameKey), false, "");
    ShowChainOnTap(cell, reward.Key);
  }
  if (task->TaskID == "0_1_1") PlaceTutorialOnce("0_1_1_1", tutorial0_1_1_1);
}

Routine TaskDetailPanel::DelayClaimReward() {
  // The button doubles as the lock: a second tap during the wait finds it disabled and leaves.
  if (!claimBtn->IsInteractable()) co_return;
  claimBtn->SetInteractable(false);
  // A second popup of the same task must not pay it again.
  if (Data().IsDoneTask(task->TaskID)) co_return OnClickClose();

  TakeNeededItems(*task);
  MarkDone(task->TaskID);
  PayAndFlyRewards();
  ApplySkin(*task);
  // Saved before the wait, so that leaving the game during the flight does not lose the claim.
  Data().SaveData(false);
  co_await RealSeconds(kFlightSeconds);
  Broadcast(Msg::OnDataChange);
  StartFollowUp();
  OnClickClose();
}

void TaskDetailPanel::PayAndFlyRewards() {
  using Kind = PaidReward::Kind;
  const auto topBar = TopBarController::Instance();
  for (const PaidReward& paid : PayRewards(task->Rewards, {.place = "taskReward", .reportEnergy = false})) {
    // `paid.entry` is used as an index into the cells. Start added one cell per reward in list
    // order, so the flight begins at the cell of the entry that was paid.
    const Vec2 from = rewards->Child(paid.entry).WorldPosition();
    if (paid.kind == Kind::QueuedItem) FlyItem(paid.key, from, itemInQueuePosition->WorldPosition());
    // Items are flown before this check because they need no top bar; the currencies below do.
    if (!topBar) continue;
    if (paid.kind == Kind::Gems) topBar->SpawnEarnRubyEffect(from, paid.amount);
    if (paid.kind == Kind::Coins) topBar->SpawnEarnGoldEffect(from, paid.amount);
    if (paid.kind == Kind::Energy) topBar->SpawnEarnEnergyEffect(from, paid.amount);
  }
}

void TaskDetailPanel::StartFollowUp() {
  const std::string& id = task->TaskID;
  // A tutorial that is placed ends the follow-up; if it is not placed, control goes on to the
  // offer at the end.
  if (id == "0_1_9" && PlaceTutorialOnce("15000000", tutorial15000000)) return;
  if (id == "0_2_1" && PlaceTutorialOnce("13000000", tutorial13000000)) return;
  if (id == "0_1_13" && PlaceTutorialOnce("17000000", tutorial17000000)) return;
  RemoveAdsPopup::OfferOnceADay();
}

void TaskDetailPanel::OnClickPlay() {
  if (auto home = MainMenuState::Instance()) home->OnClickStartBtn();
  OnClickClose();
}

void TaskDetailPanel::OnClickClose() { theme::ClosePopup(node()); }

}  // namespace mg
