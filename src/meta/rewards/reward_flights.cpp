/*
 * Shows a reward leaving a point on the screen. FlyReward sorts by key: one that is no item ID is
 * treated as a currency and sent as a single flight with its whole amount, while an item gets one
 * flight for each unit. Currencies go to the top bar's counters or to targets the caller gives,
 * and items go to the inventory button or the HUD's target.
 */
#include "meta/rewards/reward_flights.h"

#include "board/game_play_controller.h"
#include "core/records/item_id.h"
#include "core/rewards/reward_values.h"
#include "engine/scene/stage.h"
#include "engine/tween/tween.h"
#include "ui/hud/flight.h"
#include "ui/hud/item_prop.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/hud/ui_controller.h"

namespace mg {
namespace {

constexpr float kItemFlightDuration = 0.5f, kItemFlightDelay = 0.3f;
constexpr float kShrinkDelay = 0.5f, kShrinkSeconds = 1, kItemLifeSeconds = 1;
// Of the screen, for a scene with neither a queue nor a Play button.
constexpr Vec2 kFallbackTarget{0.15f, 0.9f};

void FlyCurrency(std::string_view currency, Vec2 from, int amount, const CounterTargets& to) {
  const auto bar = TopBarController::Instance();
  if (!bar) return;
  // A key that is none of these three flies nothing.
  if (currency == reward_key::kCoin) {
    to.coins ? bar->SpawnEarnGoldEffect(from, *to.coins, amount) : bar->SpawnEarnGoldEffect(from, amount);
  } else if (currency == reward_key::kGem) {
    to.gems ? bar->SpawnEarnRubyEffect(from, *to.gems, amount) : bar->SpawnEarnRubyEffect(from, amount);
  } else if (currency == reward_key::kEnergy) {
    to.energy ? bar->SpawnEarnEnergyEffect(from, *to.energy, amount)
              : bar->SpawnEarnEnergyEffect(from, amount);
  }
}

Vec2 ItemTarget(int chain) {
  const auto board = GamePlayController::Instance();
  // Only inventory slots go to this button, and only if the board has one.
  if (board && board->BtnInventory && chain == item_chain::kInventorySlot)
    return board->BtnInventory->WorldPosition();
  const auto ui = UIController::Instance();
  const Node* target = ui ? ui->GetFlyAnimationTarget(item_chain::kNone) : nullptr;
  // The fallback is a share of the stage: on one of 1000 by 2000 it lies at 150, 1800.
  return target ? target->WorldPosition() : Stage::Current().Size() * kFallbackTarget;
}

void FlyItem(const std::string& itemId, int chain, Vec2 from) {
  Node& prop = ItemProp::Spawn(from, itemId);
  AddFlight(prop).SetUpData(ItemTarget(chain), from, kItemFlightDuration, kItemFlightDelay, {}, true);
  // The flight runs from 0.3 to 0.8 s and the shrink from 0.5 to 1.5 s. The prop is gone after 1 s
  // at the latest, so the shrink is never seen to its end.
  tween::Scale(prop, 0.5f, kShrinkSeconds).With(Ease::Out).Delay(kShrinkDelay);
  tween::Pause(prop, kItemLifeSeconds).OnComplete(prop, [&prop] { prop.Destroy(); });
  if (auto board = GamePlayController::Instance()) board->InitInQueueItem();
}

}  // namespace

void FlyReward(const KeyValue& reward, Vec2 from, const CounterTargets& targets) {
  // An amount that cannot be read counts as 0, so an item then has no flight at all.
  const int amount = TryParseInt(reward.Value).value_or(0);
  const std::optional<ItemId> item = ItemId::TryParse(reward.Key);
  if (!item) return FlyCurrency(reward.Key, Scattered(from), amount, targets);

  for (int i = 0; i < amount; ++i) {
    if (item->chain == item_chain::kEnergy) {
      // Energy items fly as energy, each with the worth of its level, so two of them make two
      // flights.
      FlyCurrency(reward_key::kEnergy, from, RewardValues::EnergyItem.AtLevel(item->level), targets);
    } else if (item->chain != item_chain::kUnlimitedEnergy) {
      FlyItem(reward.Key, item->chain, from);
    } else if (auto bar = TopBarController::Instance()) {
      // Starts at the middle of the stage, whatever `from` says.
      bar->SpawnEarnUnlimitEnergyEffect(Stage::Current().Size() / 2.f);
    }
  }
}

}  // namespace mg
