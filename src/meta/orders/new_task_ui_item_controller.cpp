/*
 * Fills one order card, keeps its ticks, button and customer's mood in step with what the player
 * owns, and serves the order. A serve begins in BeginServe, which marks a payment as due and ties
 * SettleServe to the next save. SettleServe takes the items, pays and closes the order, while
 * `due_` records what is still owed. The tap, the card being disabled and a save made elsewhere
 * can all reach it, and whichever comes first does the work. What DoFinish does after
 * CompleteServeNow is only show.
 */
#include "meta/orders/new_task_ui_item_controller.h"

#include "board/game_play_controller.h"
#include "board/info_bar/info_detail_controller.h"
#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/developer/developer_mode.h"
#include "core/resource_helper.h"
#include "core/widgets/display_item.h"
#include "engine/anim/animator.h"
#include "engine/anim/figure.h"
#include "engine/host/random.h"
#include "meta/missions/daily_missions_controller.h"
#include "meta/orders/new_task_ui_controller.h"
#include "meta/orders/order_tracking.h"
#include "meta/tasks/task_cells.h"
#include "monetization/ads/ads_controller.h"
#include "ui/hud/game_play_state.h"
#include "ui/hud/ui_controller.h"

namespace mg {
namespace {

// Lifts a ready card above the others whatever their sizes: ready with one entry scores 101, while
// two satisfied entries of three score 2.
constexpr int kReadyScore = 100;
constexpr double kPressSeconds = 0.1, kItemFlightSeconds = 0.55, kRewardFlightSeconds = 0.7;

// One sell price for each entry, whatever its amount.
int CoinsFor(const GameTask& task) {
  int coins = 0;
  for (const KeyValue& need : task.CompleteCondition) {
    // An entry without an item row adds nothing. Prices of 5 and 8 give 13, even if the first
    // entry asks for three.
    if (const ItemDataBase* row = Data().GetItemDataBase(need.Key)) coins += row->SellPrice;
  }
  return coins;
}

void TakeFromBoard(const ItemPtr& item, Node& cell) {
  if (auto bar = UIController::Instance()->InfoDetailController)
    bar->CheckResetWhenDestroyItemFinishTask(item->InstanceID);
  GamePlayController& board = *GamePlayController::Instance();
  board.MoveItemSevice(item, cell);
  board.DestroyItemWhenSevice(item);
  // The board knows only the items it shows, and this one may lie on the other.
  Data().RemoveIngameItemData(item);
}

}  // namespace

// Keeps a pointer to `task`, which must outlive the card, and appends cells without clearing old
// ones, so it is meant for one call on a fresh card. The cells must stay in the order of
// CompleteCondition, since CountItems and DoFinish match the two by index.
void NewTaskUIItemController::SetUpData(const GameTask& task) {
  gameTask = &task;
  if (BtnFastFinish) BtnFastFinish->SetActive(IsCheatActive());
  goChore->SetActive(task.CompleteCondition.empty());

  for (const KeyValue& need : task.CompleteCondition) {
    DisplayItem& cell = Instantiate(pfRequireItem, *requireHolder);
    cell.SetUpData("icon_" + need.Key, "", false, false, false);
    ShowChainOnTap(cell, need.Key);
    TaskRequireItems.push_back(cell);
  }
  for (const KeyValue& reward : task.Rewards) AddRewardCell(reward.Key, reward.Value);
  if (!IsDailyTask) {
    AddRewardCell("Exp", "1");
    AddRewardCell(reward_key::kCoin, std::to_string(CoinsFor(task)));
  }
  ShowCustomer();
  CountItems();
  // An order that is ready when its card is made counts as announced, so its first check plays no
  // sound.
  PreCheckFinish = isFinish;
}

void NewTaskUIItemController::AddRewardCell(const std::string& key, const std::string& amount) {
  DisplayItem& cell = Instantiate(pfRewardItem, *rewardHolder);
  cell.SetUpData("icon_" + key, "", false, amount);
  TaskRewardItems.push_back(cell);
}

void NewTaskUIItemController::ShowCustomer() {
  const std::vector<int> id = SplitNumbers(gameTask->TaskID);
  // The third number of the ID is added to the level: "0_3_2" at level 3 asks for figure 5. An ID
  // with fewer numbers counts as 0 there.
  customerFigure->SetSkin(GetCustomerFigure((id.size() > 2 ? id[2] : 0) + Data().Level()));
  ShowMood("idle");
}

std::string NewTaskUIItemController::GetCustomerFigure(int number) const {
  return ResourceHelper::Instance()->GetCustomerFigure(number);
}

void NewTaskUIItemController::ShowMood(std::string_view clip) {
  // The checks call this after every recount, and a clip that already runs must not start over.
  if (customerFigure->CurrentClip() == clip) return;
  customerFigure->Play(clip, true);
  // A random starting point keeps customers whose mood changes together from moving in step.
  customerFigure->Seek(Random::Value() * customerFigure->ClipLength(clip));
}

int NewTaskUIItemController::CountItems() {
  std::vector<KeyValue> runningTotals;
  int satisfied = 0;
  for (size_t i = 0; i < TaskRequireItems.size(); ++i) {
    const KeyValue& need = gameTask->CompleteCondition[i];
    // Entries for the same item share one stock, so each is held against the sum so far. With 2
    // owned and entries of 1 and 2, the first needs 1 and is ticked, the second needs 3 and is
    // not.
    AddToCount(runningTotals, need.Key, need.GetValueToInt());
    const bool isOwned = Data().CountItem(need.Key) >= FindKey(runningTotals, need.Key)->GetValueToInt();
    TaskRequireItems[i]->SetActiveSub(isOwned);
    satisfied += isOwned;
  }
  // An order that asks for nothing has 0 of 0 satisfied and is ready at once.
  isFinish = satisfied == std::ssize(TaskRequireItems);
  BtnFinish->SetActive(isFinish);
  if (isFinish) NewTaskUIController::Instance()->MoveToFront(*this);
  return satisfied;
}

void NewTaskUIItemController::CheckCanCompleteTask() {
  // A recount during the serve could show the button again for an order already being closed.
  if (isSevice) return;
  Score = CountItems();
  ShowMood(isFinish ? "happy" : "idle");
  if (!isFinish) return;
  Score += kReadyScore;
  TrackOrderReady(gameTask->TaskID);
  // The flag is never cleared here, so an order that loses its items and becomes ready again stays
  // silent.
  if (!std::exchange(PreCheckFinish, true)) PlaySfx(sfx_task_can_done);
}

void NewTaskUIItemController::OnBtnFinishClick() {
  if (isSevice || !isFinish) return;
  const auto ads = AdsController::Instance();
  if (ads) ++ads->currentToMapCount;
  StartRoutine(DoFinish());
  if (ads) ads->ShowInterside();
  LogOrderFunnelStep(gameTask->TaskID);
}

void NewTaskUIItemController::OnBtnFastFinishClick() {
  if (isSevice) return;
  // No units are listed and `coinsDue_` is still 0, so the common path below takes no items and
  // pays no coins, yet it closes and saves the order as a normal serve does.
  BeginServe();
  CompleteServeNow();
  Leave();
}

Routine NewTaskUIItemController::DoFinish() {
  BeginServe();
  coinsDue_ = CoinsFor(*gameTask);
  for (size_t i = 0; i < TaskRequireItems.size(); ++i) {
    const KeyValue& need = gameTask->CompleteCondition[i];
    for (int unit = 0; unit < need.GetValueToInt(); ++unit) {
      // One entry per unit: an amount of 3 becomes three units that all fly to the same cell.
      unitsToTake_.push_back({need.Key, TaskRequireItems[i]->node()});
    }
  }
  // At once, so that neither another card nor the player's finger can have them.
  TakeItems();
  // The other cards may have counted on the items just taken. This card skips the check because
  // `isSevice` is set.
  NewTaskUIController::Instance()->CheckCanCompleteTask();
  // The order is the player's, paid and saved, as soon as it is served: a kill during the show loses nothing,
  // nor does a tutorial's line that holds the show for as long as it is up.
  CompleteServeNow();
  co_await RealSeconds(kPressSeconds);
  co_await Seconds(kItemFlightSeconds);
  PlaySfx("sfx_order_served");
  animator->Play("Thanks");
  co_await Seconds(kRewardFlightSeconds);
  Leave();
}

void NewTaskUIItemController::BeginServe() {
  isSevice = true;
  due_ = Due::Payment;
  BtnFinish->SetActive(false);
  // From here on, a save started by anything else completes this serve first, so no save holds an
  // order with its items gone and its reward unpaid.
  Data().beforeSave.Connect(*this, &NewTaskUIItemController::SettleServe);
  CountMission(mission::kServeOrder);
}

// Each step is struck off before it is taken, since its messages may lead to a save and so back here.
void NewTaskUIItemController::TakeItems() {
  while (!unitsToTake_.empty()) {
    const Unit unit = unitsToTake_.front();
    unitsToTake_.erase(unitsToTake_.begin());
    // A unit that finds no item any more is passed over, and the serve goes on.
    if (const ItemPtr item = Data().GetRandomIngameItemData(unit.itemId)) TakeFromBoard(item, *unit.cell);
  }
}

void NewTaskUIItemController::PayIfDue() {
  if (due_ != Due::Payment) return;
  due_ = Due::Closing;
  PayOrder();
}

void NewTaskUIItemController::SettleServe() {
  TakeItems();
  PayIfDue();
  // A save made while paying runs this method again inside PayOrder: the inner call finds Closing,
  // skips the payment and closes the order. The outer call then finds Nothing and stops, so the
  // order closes once.
  if (std::exchange(due_, Due::Nothing) == Due::Nothing) return;
  NewTaskUIController::Instance()->Forget(*this);
  CloseOrder();
  Broadcast(Msg::OnDataChange);
  if (GamePlayState* screen = GamePlayState::Current()) screen->CheckTaskNotification();
}

void NewTaskUIItemController::CompleteServeNow() {
  // OnDisable comes here for idle cards too, and those must not cause a save.
  if (due_ == Due::Nothing) return;
  SettleServe();
  Data().SaveData(false);
}

void NewTaskUIItemController::PayOrder() {
  UIController& hud = *UIController::Instance();
  hud.SpawnTaskReward(*gameTask, requireHolder);
  hud.SpawnRewardExp(*requireHolder, true);
  if (coinsDue_ > 0) hud.SpawnRewardCoin(coinsDue_, *requireHolder, false);
}

void NewTaskUIItemController::CloseOrder() {
  Data().OnFinishTask(*gameTask);
  NewTaskUIController::Instance()->CheckFinishAllTask();
  TrackOrderDone(gameTask->TaskID);
}

void NewTaskUIItemController::Leave() {
  // Its place is free at once, and the others slide up while it fades.
  node().ignoresLayout = true;
  node().touchable = false;
  animator->Play("Leave");
  // The length is read after Play and so is that of "Leave". The timer runs even if the strip is
  // hidden meanwhile, so the card is still destroyed.
  AfterEvenIfHidden(RealSeconds(animator->CurrentLength()), [this] { node().Destroy(); });
}

}  // namespace mg
