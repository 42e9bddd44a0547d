/*
 * Runs the board screen from a short delayed start, then from messages and a timer. DelayedStart
 * subscribes, sets the board going and fills both badges; later messages recount the ready orders,
 * while Update looks at the shop offers. The end of loading switches to single touch and may place
 * one of the tutorials. OnDisable undoes the touch setting, the hint hand and the subscriptions.
 */
#include "ui/hud/game_play_state.h"

#include "board/game_play_controller.h"
#include "board/inventory/inventory_holder.h"
#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/resource_helper.h"
#include "core/scenes/scene_controller.h"
#include "engine/host/prefs.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "meta/missions/daily_missions_controller.h"
#include "monetization/ads/ads_controller.h"
#include "monetization/shop/daily_offer_element.h"
#include "monetization/shop/shop_rules.h"
#include "services/api/api_controller.h"
#include "ui/hud/place_tutorial.h"

namespace mg {
namespace {

constexpr double kStartDelay = 0.1;
constexpr double kShopCheckSeconds = 15;
constexpr double kToastSeconds = 1.333;

constexpr char kFirstBoardTutorial[] = "3_1_3";
constexpr char kFirstTask[] = "0_1_1";
constexpr int kLastHintLevel = 3;
constexpr double kFirstHintDelay = 7;
constexpr double kHintBlinkSeconds = 1.7;

// The cell of the first fridge that still has something in it.
const Node* FindStockedGenerator() {
  // Walks the cells in the order given and stops at the first with drops left; null means that
  // there is nothing to point at.
  for (IHolder* cell : GamePlayController::Instance()->GetItemHoldersContainItem("1_2_4")) {
    if (cell->GetChildIngameItemData()->CurrentItemCandrop > 0) return &cell->node();
  }
  return nullptr;
}

// Reports a ready order once per installation, since the recount runs on every spawn and merge.
// Order "0_1_1" is remembered under "0_1_1CheckTask" and sent as "ta0_1_1" with "tacandone".
void TrackReadyOnce(const std::string& taskId) {
  const std::string key = taskId + "CheckTask";
  if (Prefs::HasKey(key)) return;
  Prefs::SetString(key, "");
  if (auto api = APIController::Instance()) api->TrackTask({"ta" + taskId, "tacandone"});
}

}  // namespace

// Goes through the registry, so callers must expect null here as well as when the registry itself
// is gone.
GamePlayState* GamePlayState::Current() {
  const auto registry = ResourceHelper::Instance();
  return registry ? registry->GamePlayState.Get() : nullptr;
}

void GamePlayState::OnEnable() { StartRoutine(DelayedStart()); }

void GamePlayState::OnDisable() {
  // The hand exists only if HintAtGenerator has begun, hence the test.
  if (handTutorial) handTutorial->Destroy();
  // The restaurant is zoomed with two fingers.
  Stage::Current().GetInput().multiTouchEnabled = true;
  Unsubscribe(*this, {Msg::OnLoadingCompleted, Msg::OnItemSpawned, Msg::OnItemMerged});
}

Routine GamePlayState::DelayedStart() {
  co_await RealSeconds(kStartDelay);
  // Subscribing comes before the board is started, so that messages sent while it is set up reach
  // Handle.
  Subscribe(*this, {Msg::OnLoadingCompleted, Msg::OnItemSpawned, Msg::OnItemMerged});
  StartRoutine(GamePlayController::Instance()->InitGameBoard());
  CheckShopNotification();
  CheckTaskNotification();
  // The hints wait until the first order is done and end after level 3; a player beyond that never
  // gets the hand.
  if (Data().IsDoneTask(kFirstTask) && Data().Level() <= kLastHintLevel) co_await HintAtGenerator();
}

void GamePlayState::Update() {
  if (Time::Now() - timeStamp <= kShopCheckSeconds) return;
  timeStamp = Time::Now();
  CheckShopNotification();
}

void GamePlayState::Handle(const Message& message) {
  // A spawn or a merge needs only the recount; everything below belongs to the end of loading.
  if (message.type != Msg::OnLoadingCompleted) return CheckTaskNotification();
  Stage::Current().GetInput().multiTouchEnabled = false;
  // The first-board tutorial excludes the level tutorials on the same arrival; they get their turn
  // at a later one.
  if (!PlaceTutorialOnce(kFirstBoardTutorial, firstBoardTutorialTemplate)) PlaceLevelTutorial();
  if (auto missions = DailyMissionsController::Instance()) missions->CheckNotification();
}

// Storage comes first and ends the method, so a level 3 player who has not seen it gets it now and
// the other two on a later arrival. The last two can start only at level 3 exactly: lower levels
// return just above them, higher ones at the top.
void GamePlayState::PlaceLevelTutorial() {
  DataController& data = Data();
  const int level = data.Level();
  if (level > tutorial_id::kLastLedLevel) return;
  if (level >= 2 && PlaceTutorialOnce(tutorial_id::kStorage, storageTutorialTemplate)) {
    // The tutorial gives the button back once the drop is done.
    GamePlayController::Instance()->BtnInventory->Get<InventoryHolder>()->CanClick = false;
    return;
  }
  if (level < 3) return;
  if (!data.GetGameData().IIDInInventory.empty())
    PlaceTutorialOnce(tutorial_id::kTakeItem, takeItemTutorialTemplate);
  // It waits for the one above to end.
  if (!data.GetGameData().ListItemInQueue.empty())
    PlaceTutorialOnce(tutorial_id::kQueue, queueTutorialTemplate);
}

void GamePlayState::CheckTaskNotification() {
  // Counts afresh from the current orders rather than adjusting the old number, so it can be
  // called at any time and in any order.
  int ready = 0;
  for (const GameTask* task : Data().ListGameCurrentTasks) {
    if (!Data().IsCompleteTask(task->TaskID)) continue;
    ++ready;
    TrackReadyOnce(task->TaskID);
  }
  taskNotification->SetActive(ready > 0);
  totalTask->SetText(std::to_string(ready));
}

void GamePlayState::CheckShopNotification() {
  dailyOfferNotification->SetActive(DailyOfferElement::IsOfferActive(shop::kFreeSupply) ||
                                    DailyOfferElement::IsOfferActive(shop::kEnergyChest));
}

void GamePlayState::IgnoreLoopTutorial(bool ignore) {
  ignoreLoopTutorial = ignore;
  // Hides a hand that is showing right now; the flag alone would act only on the next round of
  // HintAtGenerator.
  if (ignore && handTutorial) handTutorial->SetActive(false);
}

Routine GamePlayState::HintAtGenerator() {
  handTutorial = Instantiate(handTemplate, node()).SetActive(false);
  co_await Seconds(kFirstHintDelay);
  // The level is read again each round, so the hints stop by themselves after a level-up past 3.
  // The first hand comes after 7 + 1.7 = 8.7 seconds, then it is shown and hidden for 1.7 each.
  // The wait stands at the top so that a round without a target, which goes straight to the next,
  // still pauses. The cell is looked up each time because items move and run empty.
  while (Data().Level() <= kLastHintLevel) {
    co_await Seconds(kHintBlinkSeconds);
    const Node* cell = ignoreLoopTutorial ? nullptr : FindStockedGenerator();
    if (!cell) continue;
    handTutorial->SetActive(true).SetWorldPosition(cell->WorldPosition());
    co_await Seconds(kHintBlinkSeconds);
    handTutorial->SetActive(false);
  }
}

void GamePlayState::OnClickTaskBtn() {
  if (taskListTemplate) Instantiate(taskListTemplate, ActiveScene());
}

void GamePlayState::OnClickMenuBtn() {
  SceneController::Instance()->LoadScene(scene::kDecoration, true, true);
  if (auto ads = AdsController::Instance()) {
    ++ads->currentToMapCount;
    ads->ShowInterside();
  }
  Broadcast(Msg::OnBackToMergeScene);
}

void GamePlayState::ShowNotification(std::string text) {
  // With one toast at a time there is one timer at a time; otherwise the timer of an earlier toast
  // would hide a later one too soon.
  if (notification->IsActive()) return;
  notification->SetActive(true).GetInChildren<Label>(true)->SetText(std::move(text));
  AfterEvenIfHidden(RealSeconds(kToastSeconds), [this] { notification->SetActive(false); });
}

void GamePlayState::MoveToBoard(int boardIndex) {
  // Set before loading, so that the scene finds the new board index when it starts.
  Data().CurrentBoard = boardIndex;
  SceneController::Instance()->LoadScene(scene::kMerge, true, true);
}

}  // namespace mg
