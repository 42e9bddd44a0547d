#include <fmt/format.h>

#include <algorithm>

#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/records/number_text.h"
#include "core/rewards/pay_rewards.h"
#include "engine/host/prefs.h"
#include "engine/scene/stage.h"
#include "engine/tween/tween.h"
#include "meta/character/character_ai.h"
#include "meta/decoration/decoration_data_controller.h"
#include "meta/decoration/decoration_skin_panel.h"
#include "meta/rewards/reward_panel_controller.h"
#include "monetization/pack_offers/starter_pack_icon.h"
#include "platform/analytics.h"
#include "services/backend/zelt_analytics.h"
#include "ui/home/level_events.h"
#include "ui/home/main_menu_state.h"
#include "ui/hud/item_prop.h"
#include "ui/hud/top_bar_controller.h"

namespace mg {
namespace {

using Kind = PaidReward::Kind;

// The steps of the check that let a frame pass.
constexpr double kStepSeconds = 0.01;
constexpr float kItemFlightSeconds = 1;
constexpr float kItemFlightScale = 0.5f;
// Level 168 renovates the last piece; after it the level button shows the end of the story.
constexpr char kLastRenovation[] = "3_343_1";
// The key to the second board is given on reaching this level, whatever the check has found.
constexpr int kSecondBoardLevel = 92;
constexpr char kSecondBoardKey[] = "901_10_1";

void FlyToQueue(const std::string& itemId, Vec2 from, const Node* queue) {
  if (!queue) return;
  Node& prop = ItemProp::Spawn(from, itemId);
  tween::Scale(prop, kItemFlightScale, kItemFlightSeconds).With(Ease::Out);
  tween::MoveWorld(prop, queue->WorldPosition(), kItemFlightSeconds)
      .With(Ease::InBack)
      .OnComplete(prop, [&prop] { prop.Destroy(); });
}

}  // namespace

std::string LevelEventName(const std::string& prefix, int level) {
  return fmt::format("{}{:03}", prefix, level);
}

void LogLevelEvent(const std::string& prefix, int level) {
  const std::string name = LevelEventName(prefix, level);
  ZeltAnalytics::LogEvent(name);
  Service<Analytics>().LogEvent(name);
}

Routine MainMenuState::CheckFinishAllTask() {
  lastCheckResult = false;
  DataController& data = Data();
  const PlayerLevelData* finished = data.GetPlayerLevelData(data.Level());
  const auto isDone = [&data](const std::string& id) { return data.IsDoneTask(id); };
  if (finished && std::ranges::all_of(finished->TaskRequire, isDone)) {
    lastCheckResult = true;
    if (const int furniture = LevelUp(*finished)) {
      Broadcast(Msg::ActiveSelectSkin, furniture);
      co_await RealSeconds(kStepSeconds);
      if (auto* panel = FindObject<DecorationSkinPanel>()) panel->callBackWhenClose = true;
    }
    const auto topBar = TopBarController::Instance();
    if (topBar && finished->FunitureID == kLastRenovation) topBar->OnClickLevelBtn();
  }
  co_await RealSeconds(kStepSeconds);
  if (GiveSecondBoardKey()) lastCheckResult = true;
}

int MainMenuState::LevelUp(const PlayerLevelData& finished) {
  DataController& data = Data();
  data.SetLevel(data.Level() + 1);
  if (data.Level() == StarterPackIcon::kFirstOfferLevel)
    Prefs::SetInt(StarterPackIcon::SHOULD_OPEN_STARTER, 1);
  data.ReCheckGameTask();
  int& factor = data.GetGameData().x2Rewards;
  for (int time = 0; time < factor; ++time) ClaimReward(finished.Rewards);
  factor = 1;
  const int skinChoice = RenovateFurniture(finished);
  // One save for all of it, written in the frame of the change: none holds the new level without the
  // rewards and the furniture of the old one.
  data.SaveData(false);
  Broadcast(Msg::OnDataChange);

  if (levelUpTemplate) Instantiate(levelUpTemplate, ActiveScene(), data.Level());
  CheckTaskNotification();
  return skinChoice;
}

void MainMenuState::ClaimReward(const RewardList& rewards) {
  const Vec2 from = FlightStart();
  const auto topBar = TopBarController::Instance();
  // Energy, coin and gem items pay the amount that the level names, and the earn reports say so.
  const PayOptions options{.place = "Task", .reportEnergy = false, .items = RewardItems::FaceValue};
  for (const PaidReward& paid : PayRewards(rewards, options)) {
    if (paid.kind == Kind::QueuedItem) {
      FlyToQueue(paid.key, from, itemInQueuePosition);
    } else if (topBar && paid.kind == Kind::Coins) {
      topBar->SpawnEarnGoldEffect(from, paid.amount);
    } else if (topBar && paid.kind == Kind::Gems) {
      topBar->SpawnEarnRubyEffect(from, paid.amount);
    } else if (topBar && paid.kind == Kind::Energy) {
      topBar->SpawnEarnEnergyEffect(from, paid.amount);
    }
  }
  LogLevelEvent("WIN_", Data().Level() - 1);
}

int MainMenuState::RenovateFurniture(const PlayerLevelData& finished) {
  const auto decor = DecorationDataController::Instance();
  return decor ? decor->RenovateForLevel(finished) : 0;
}

bool MainMenuState::GiveSecondBoardKey() {
  DataController& data = Data();
  if (data.Level() != kSecondBoardLevel || data.IsDoneTutorial(kSecondBoardKey)) return false;
  ItemList& queue = data.GetGameData().ListItemInQueue;
  queue.insert(queue.begin(), NewItem(kSecondBoardKey));
  // This writes the save, with the key in the queue.
  data.AddDoneTutorial(kSecondBoardKey);
  RewardPanelController::Spawn(RewardList{{kSecondBoardKey, "1"}});
  return true;
}

Vec2 MainMenuState::FlightStart() const {
  if (auto posy = CharacterAI::Instance()) return posy->node().WorldPosition();
  return rewardSpawn ? rewardSpawn->WorldPosition() : node().WorldPosition();
}

}  // namespace mg
