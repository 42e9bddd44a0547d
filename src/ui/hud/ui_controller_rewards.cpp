/*
 * Grants rewards and sends their icons to where they are counted. Each path that pays changes the
 * player's data first and then starts the flight, so a missing target costs the animation and not
 * the reward. Currencies fly to the top bar's counters, other items to the queue slot or the play
 * button, as GetFlyAnimationTarget decides. SpawnRewardExp pays nothing itself: it broadcasts the
 * gain when its token lands.
 */
#include <ranges>

#include "board/flights/item_done_task_controller.h"
#include "board/game_play_controller.h"
#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/records/item_id.h"
#include "core/records/number_text.h"
#include "core/resource_helper.h"
#include "core/rewards/pay_rewards.h"
#include "engine/base/signal.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "ui/hud/counter_label.h"
#include "ui/hud/flight.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/hud/ui_controller.h"

namespace mg {
namespace {

using Kind = PaidReward::Kind;

// With nowhere to fly to, the reward arrives at once.
void FlyIcon(const std::string& id, const Node& from, Node* target, bool scatter,
             std::function<void()> onArrival) {
  // The callback runs here, before FlyIcon returns, so callers must have finished their own
  // changes to the data by this point.
  if (!target) return onArrival();
  const auto registry = ResourceHelper::Instance();
  // The registry's icon builder is preferred; the built-in one stands in when there is no registry
  // or it has no builder set.
  Node& icon = registry && registry->pfItemDoneTask ? registry->pfItemDoneTask(ActiveScene())
                                                    : BuildFlyInIcon(ActiveScene());
  // SetUpData receives the target but no starting point, so the icon has to be placed first.
  icon.SetWorldPosition(from.WorldPosition());
  icon.Get<ItemDoneTaskController>()->SetUpData(id, *target, std::move(onArrival), scatter);
}

// The counter keeps its number until the icon is there.
void FlyToCounter(const std::string& id, const Node& from, Node* counter, bool scatter,
                  std::string sound = {}) {
  // No counter means no flight, sound or bump. The amount has been credited by the caller already.
  if (!counter) return;
  counter->Get<CounterLabel>()->CountUp();
  FlyIcon(id, from, counter, scatter, BoundTo(*counter, [counter, sound = std::move(sound)] {
            PlaySfx(sound);
            Bump(*counter);
          }));
}

// Only refreshes the board's view of the queue. Where there is no board the item still waits in
// the data.
void ShowQueue() {
  if (auto board = GamePlayController::Instance()) board->InitInQueueItem();
}

// Turns a paid kind into the chain number that GetFlyAnimationTarget switches on.
int ChainOf(Kind kind) {
  switch (kind) {
    case Kind::Coins:
      return item_chain::kGold;
    case Kind::Gems:
      return item_chain::kGems;
    case Kind::Energy:
      return item_chain::kEnergy;
    default:
      return item_chain::kNone;
  }
}

// Pays the whole reward in one go and leaves the number of icons to the top bar: 50 coins are paid
// at once and fly as five icons.
void PayAndFlyCurrency(const KeyValue& reward, const Node& from) {
  const auto paid =
      PayRewards({reward}, {.place = "Task", .reportEnergy = false, .announceEnergyWord = true});
  const auto topBar = TopBarController::Instance();
  // Checked after paying, so a scene without a top bar still grants the reward. The list can be
  // empty, and front() below needs an entry.
  if (paid.empty() || !topBar) return;
  // Scattered once for the whole reward, so its icons share one starting point.
  const Vec2 start = Scattered(from.WorldPosition());
  const auto& [kind, amount, key, entry] = paid.front();
  if (kind == Kind::Coins) topBar->SpawnEarnGoldEffect(start, amount);
  if (kind == Kind::Gems) topBar->SpawnEarnRubyEffect(start, amount);
  if (kind == Kind::Energy) topBar->SpawnEarnEnergyEffect(start, amount);
}

}  // namespace

void UIController::SpawnTaskReward(const GameTask& gameTask, const Node* tf) {
  // A task with unlock requirements gets nothing from this call.
  if (gameTask.HasUnlockRequirements()) return;
  // Without a node to start from, the icons leave from this controller's own place.
  const Node& from = tf ? *tf : node();
  for (const KeyValue& reward : gameTask.Rewards) {
    if (IsCurrencyWord(reward.Key)) {
      PayAndFlyCurrency(reward, from);
    } else {
      SpawnReward(reward, 1, from, true);
    }
  }
}

void UIController::SpawnReward(const std::string& itemId, const Node& spawnPosition, bool ajustSpawnPos) {
  SpawnReward({itemId, "1"}, 1, spawnPosition, ajustSpawnPos);
}

void UIController::SpawnReward(const KeyValue& reward, int times, const Node& spawnPosition,
                               bool ajustSpawnPos) {
  const std::optional<int> amount = TryParseInt(reward.Value);
  // The product is formed in double, so it cannot overflow an int before SaturatedInt limits it:
  // "3" with `times` 2 becomes "6". A value that is not a number is passed on as it is, and
  // `times` has no effect on it.
  const std::string units =
      amount ? NumberText(SaturatedInt(static_cast<double>(*amount) * times)) : reward.Value;
  const auto paid = PayRewards({{reward.Key, units}},
                               {.place = "reward", .reportEnergy = false, .announceEnergyItems = true});
  // Everything is paid by now; the limit applies to icons alone. Of 25 paid entries, the first 10
  // fly.
  for (const PaidReward& unit : paid | std::views::take(kMostFlights)) {
    if (unit.kind == Kind::QueuedItem) {
      FlyIcon(reward.Key, spawnPosition, GetFlyAnimationTarget(item_chain::kNone), ajustSpawnPos, ShowQueue);
    } else {
      FlyToCounter(reward.Key, spawnPosition, GetFlyAnimationTarget(ChainOf(unit.kind)), ajustSpawnPos);
    }
  }
}

void UIController::SpawnRewardExp(const Node& spawnPosition, bool ajustSpawnPos) {
  const auto topBar = TopBarController::Instance();
  // Without a top bar there is no flight and no OnGainExp message either.
  if (!topBar) return;
  Node& level = topBar->levelText->node();
  // The top bar hears of the token's arrival, and sounds it.
  FlyIcon("Exp", spawnPosition, &level, ajustSpawnPos, BoundTo(level, [&level] {
            Bump(level);
            Broadcast(Msg::OnGainExp);
          }));
}

// Credits the full value but flies one icon, whatever the value. The gem and energy versions below
// work the same way.
void UIController::SpawnRewardCoin(int value, const Node& spawnPosition, bool ajustSpawnPos) {
  Data().AddGold(value);
  FlyToCounter(reward_key::kCoin, spawnPosition, GetFlyAnimationTarget(item_chain::kGold), ajustSpawnPos,
               getCoinAudio);
}

void UIController::SpawnRewardGem(int value, const Node& spawnPosition, bool ajustSpawnPos) {
  Data().AddGem(value);
  FlyToCounter(reward_key::kGem, spawnPosition, GetFlyAnimationTarget(item_chain::kGems), ajustSpawnPos,
               getGemAudio);
}

void UIController::SpawnRewardEnergy(int value, const Node& spawnPosition, bool ajustSpawnPos) {
  Data().AddEnergy(value, true);
  FlyToCounter(reward_key::kEnergy, spawnPosition, GetFlyAnimationTarget(item_chain::kEnergy), ajustSpawnPos,
               getEnergyAudio);
}

void UIController::SpawnItemReward(const std::string& itemId, const Node& spawnPosition, bool ajustSpawnPos) {
  // Queued before the flight, so that ShowQueue finds the item on arrival, or at once if there is
  // no target.
  Data().AddItemInQueue(NewItem(itemId), false);
  FlyIcon(itemId, spawnPosition, GetFlyAnimationTarget(item_chain::kNone), ajustSpawnPos, ShowQueue);
}

Node* UIController::GetFlyAnimationTarget(int chain) const {
  const auto topBar = TopBarController::Instance();
  switch (chain) {
    case item_chain::kGems:
      return topBar ? &topBar->rubyText->node() : nullptr;
    case item_chain::kGold:
      return topBar ? &topBar->goldText->node() : nullptr;
    case item_chain::kEnergy:
      return topBar ? &topBar->energyText->node() : nullptr;
    // On the board this is the queue slot, otherwise the restaurant's play button. With neither
    // set the result is null, which FlyIcon takes as immediate arrival.
    default:
      // Only the board has a queue slot.
      return tfInQueue ? tfInQueue : goBtnPlay;
  }
}

}  // namespace mg
