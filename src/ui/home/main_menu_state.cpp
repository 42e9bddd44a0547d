/*
 * Runs the home screen: its buttons, its task badge and what happens by itself after loading. The
 * loading message starts a routine that places the first tutorial, checks for a finished level,
 * and one frame later shows either the way back to the board or an offer. CheckFinishAllTask
 * reports through lastCheckResult, which the later steps read. Prefs keep what must be remembered
 * between runs, such as which starts were reported and when the shop last opened by itself.
 */
#include "ui/home/main_menu_state.h"

#include "core/bus/message_manager.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/records/number_text.h"
#include "core/scenes/scene_controller.h"
#include "engine/host/host.h"
#include "engine/host/prefs.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/scene/state_machine.h"
#include "engine/text/label.h"
#include "meta/level/panel_level_controller.h"
#include "meta/missions/daily_missions_controller.h"
#include "monetization/ads/ads_controller.h"
#include "monetization/pack_offers/starter_pack_icon.h"
#include "platform/analytics.h"
#include "services/api/api_controller.h"
#include "services/backend/zelt_analytics.h"
#include "services/firebase/firebase_service_controller.h"
#include "services/signin/account_transaction_controller.h"
#include "ui/home/level_events.h"
#include "ui/hud/button_event.h"
#include "ui/hud/place_tutorial.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/rating/rate_us_controller.h"
#include "ui/settings/setting_panel_controller.h"

namespace mg {
namespace {

constexpr char kFirstRunTutorial[] = "10000000";
constexpr char kSecondAreaStory[] = "Story_OpenRes2";
constexpr char kDecorationTask[] = "0_2_1";
// Must match the name under which the renovation screen adds its state to the shared machine.
constexpr char kDecorationState[] = "MenuDecorationState";

// The shop opens by itself at most once a run, from this level, and not within this many seconds of the last
// time, nor on a day on which its daily chest has been claimed.
constexpr int kShopOfferLevel = 6;
// Six hours.
constexpr double kShopOfferSeconds = 21600;
constexpr char kShopOfferStamp[] = "FirstCheckOpenShop";
constexpr char kDailyChestDay[] = "Ad_EnergyChest_1";

// The levels whose first start is also reported to the attribution service.
constexpr int kAttributedStarts[] = {1, 7, 8};

// Reports a task as ready once only, as the badge is recounted often. For task 0_2_1 the mark is
// "0_2_1CheckTask" and the report carries "ta_0_2_1"; the mark counts by being there, not by its
// value.
void ReportTaskReady(const std::string& taskId) {
  const std::string key = taskId + "CheckTask";
  if (Prefs::HasKey(key)) return;
  Prefs::SetString(key, "");
  if (auto api = APIController::Instance()) api->TrackTask({"ta_" + taskId, "tacandone"});
}

}  // namespace

void MainMenuState::Start() {
  Subscribe(*this, {Msg::OnLoadingCompleted, Msg::OnChangeFurnitureSkin, Msg::OnBannerStateChange});
}

// Runs each time the state is shown again, so a task finished meanwhile appears in the badge and
// may bring in the decoration button.
void MainMenuState::OnEnable() {
  decorationBtn->SetActive(Data().IsDoneTask(kDecorationTask));
  CheckTaskNotification();
  Broadcast(Msg::ShowTaskPopUp);
}

void MainMenuState::OnDisable() { Broadcast(Msg::HideTaskPopUp); }

void MainMenuState::Handle(const Message& message) {
  switch (message.type) {
    case Msg::OnLoadingCompleted:
      // Also while a renovation screen is shown: the check runs on whichever state is current.
      StartTask(OnLoadingCompleted());
      break;
    case Msg::OnBannerStateChange:
      // A message without a bool is ignored and leaves the buttons where they are.
      if (const bool* shown = std::get_if<bool>(&message.data)) OnBannerAdsStateChange(*shown);
      break;
    default:
      break;
  }
}

void MainMenuState::OnBannerAdsStateChange(bool shown) {
  for (Node* region : bottomRegions) {
    // Negative y is upward from the bottom edge. The position is set outright rather than shifted,
    // so a repeated message changes nothing.
    if (region) region->position.y = -(shown ? kBottomWithBanner : kBottomWithoutBanner);
  }
}

Routine MainMenuState::OnLoadingCompleted() {
  Stage::Current().GetInput().multiTouchEnabled = true;
  // The begin event is tied to the tutorial being placed now, so later loads do not send it.
  if (PlaceTutorialOnce(kFirstRunTutorial, firstRunTutorialTemplate)) {
    Service<Analytics>().LogEvent("tutorial_begin");
    FirebaseServiceController::Instance()->LogUserGuideByStep("1_game_start");
  }
  co_await CheckFinishAllTask();
  // The follow-up waits for the next frame, so that whatever the check has opened is shown first.
  co_await NextFrame();
  // True after a new level and also when the second board's key was just given.
  if (lastCheckResult) PlaceBackToBoardTutorial();
  FollowUp(lastCheckResult);
}

void MainMenuState::PlaceBackToBoardTutorial() {
  const int level = Data().Level();
  // Beyond the last led level the player finds the way to the board alone.
  if (!backToBoardTemplate || level > tutorial_id::kLastLedLevel) return;
  // The id contains the level, so each led level has a tutorial of its own. The level is captured
  // by value because the builder may outlive this call.
  PlaceTutorialOnce(tutorial_id::BackToBoard(level),
                    [this, level](Node& parent) -> Node& { return backToBoardTemplate(parent, level); });
}

void MainMenuState::FollowUp(bool leveledUp) {
  // Stands before the early returns, so the missions are checked after a level-up and at low
  // levels too.
  if (auto missions = DailyMissionsController::Instance()) missions->CheckNotification();
  // Leaving here does not use up the run's one try at the shop, as TryOpenShopOnce has not been
  // called yet.
  if (leveledUp || Data().Level() < kShopOfferLevel) return;
  if (TryOpenShopOnce()) return;
  const auto offers = StarterPackIcon::Instance();
  if (offers && offers->IsPackActive()) offers->CheckOpenPanelStater();
}

bool MainMenuState::TryOpenShopOnce() {
  DataController& data = Data();
  // The first call takes the flag, whatever the checks below decide. If the chest was claimed
  // today, the shop is not tried again in this run, and the pack offer gets its turn.
  if (!std::exchange(data.FirstCheckOpen, false)) return false;
  // A missing or unreadable stamp counts as 0, which lies far enough back for the shop to open.
  const double lastOffer = TryParseDouble(Prefs::GetString(kShopOfferStamp, "0")).value_or(0);
  const int today = Host::Current().Clock().Now().DayOfYear();
  const double now = GameNow();
  const auto topBar = TopBarController::Instance();
  // At 21599 seconds since the last time the shop stays closed; at 21600 it may open.
  if (!topBar || Prefs::GetInt(kDailyChestDay, -1) == today || now - lastOffer < kShopOfferSeconds)
    return false;
  Prefs::SetString(kShopOfferStamp, NumberText(now));
  topBar->OnClickOpenShop(shop_region::kItems);
  Prefs::Save();
  return true;
}

void MainMenuState::OnClickStartBtn() {
  const auto scenes = SceneController::Instance();
  // A second tap while the board loads would report the start twice.
  if (scenes->isLoading) return;
  const int level = Data().Level();
  const auto topBar = TopBarController::Instance();
  // At the story's end there is no level to take: Play always leads to the board.
  if (topBar && PanelLevelController::IsMilestoneDue() && level < GameData::kLastLevel) {
    topBar->OnClickLevelBtn();
    return;
  }
  scenes->LoadScene(scene::kMerge, true, true);

  const std::string started = "StartLevel" + std::to_string(level);
  // The first start of level 7 sends STARTLEVEL_007 and is remembered as "StartLevel7"; every
  // later one sends PLAYLEVEL_007 and stops here, before the attribution report.
  if (Prefs::GetInt(started) == 1) return LogLevelEvent("PLAYLEVEL_", level);
  Prefs::SetInt(started, 1);
  LogLevelEvent("STARTLEVEL_", level);
  if (std::ranges::find(kAttributedStarts, level) != std::end(kAttributedStarts)) {
    const auto firebase = FirebaseServiceController::Instance();
    firebase->LogEventLevel(FirebaseServiceController::EventToken("startLevel" + std::to_string(level)));
  }
}

void MainMenuState::OnClickDecorationBtn() {
  if (const auto ads = AdsController::Instance()) ++ads->currentToMapCount;
  // Changing the state disables this one, and OnDisable then hides the task popup.
  if (StateMachine* machine = Machine()) machine->ChangeState(kDecorationState);
  LogButtonEvent("BTN_DECOR");
}

void MainMenuState::OnClickTaskBtn() {
  if (taskListTemplate) Instantiate(taskListTemplate, ActiveScene());
}

void MainMenuState::OnClickSettingBtn() { SettingPanelController::Spawn(); }

void MainMenuState::LoadMergeScene() {
  // The callback captures nothing of this state, so it can run after the state has been hidden.
  AfterEvenIfHidden(RealSeconds(0.1),
                    [] { SceneController::Instance()->LoadScene(scene::kMerge, true, true); });
}

// Counts the tasks that can be handed in now: with three of five ready the badge shows 3, and with
// none it disappears. LevelUp calls it as well, because a new level brings other tasks.
void MainMenuState::CheckTaskNotification() {
  int ready = 0;
  for (const GameTask* task : Data().ListGameCurrentTasks) {
    if (!Data().IsCompleteTask(task->TaskID)) continue;
    ++ready;
    ReportTaskReady(task->TaskID);
  }
  taskNotification->SetActive(ready > 0);
  totalTask->SetText(std::to_string(ready));
}

void MainMenuState::CheckShowStory_OpenRes2() { PlaceTutorialOnce(kSecondAreaStory, storyOpenRes2Template); }

void MainMenuState::ShowRateUsPopup() { RateUsController::Spawn(ActiveScene(), /*forceSpawn=*/true); }

void MainMenuState::ShowLoginPanel() {
  if (auto accounts = AccountTransactionController::Instance()) accounts->SpawnLoginPanel();
}

void MainMenuState::CallBackShowRelax() {
  const auto offers = StarterPackIcon::Instance();
  // Does nothing without an active pack.
  if (offers && offers->IsPackActive()) offers->OnClick();
}

StateMachine* MainMenuState::Machine() const {
  // Null when the state has no parent or the parent has no machine; OnClickDecorationBtn checks
  // for that.
  Node* parent = node().Parent();
  return parent ? parent->Get<StateMachine>() : nullptr;
}

}  // namespace mg
