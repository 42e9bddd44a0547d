/*
 * Launches the icons that fly to the top bar's counters for a reward. Each kind has two overloads:
 * the one without a destination plays a collecting sound, looks up where to fly and calls the
 * other, which launches the icons. Coins, gems and energy share FlyProps and set their counter
 * counting up; unlimited energy sends a single icon, and its display is switched on when that
 * lands. No balance changes here, so the payment has to be made by the caller.
 */
#include "core/audio/audio_controller.h"
#include "core/data/data_controller.h"
#include "engine/tween/tween.h"
#include "ui/hud/counter_label.h"
#include "ui/hud/flight.h"
#include "ui/hud/top_bar_controller.h"

namespace mg {
namespace {

constexpr int kMaxProps = 5;
constexpr float kPropSize = 84;
constexpr float kFlightDuration = 0.8f;
constexpr float kFirstDelay = 0.3f;
// Icon `index` is given a delay of 0.3 + 0.15 * index seconds, so the icons leave one after
// another: the fifth, index 4, waits 0.9 s.
constexpr float kDelayStep = 0.15f;

void FlyProp(const char* sprite, Vec2 from, Vec2 to, int index, std::function<void()> onArrival) {
  AddFlight(AddFlyingIcon(sprite, from, kPropSize))
      .SetUpData(to, from, kFlightDuration, kFirstDelay + kDelayStep * index, std::move(onArrival), true);
}

}  // namespace

void TopBarController::SpawnEarnGoldEffect(Vec2 spawnPos, int amount) {
  PlaySoundGamePlay("sfx_collect_coins");
  SpawnEarnGoldEffect(spawnPos, tfGold->WorldPosition(), amount);
}

void TopBarController::SpawnEarnGoldEffect(Vec2 spawnPos, Vec2 desPos, int amount) {
  FlyProps("icon_Coin", spawnPos, desPos, amount, getCoinAudio, *tfGold);
  goldText->CountUp();
}

void TopBarController::SpawnEarnRubyEffect(Vec2 spawnPos, int amount) {
  PlaySoundGamePlay("sfx_collect_gems");
  SpawnEarnRubyEffect(spawnPos, tfRuby->WorldPosition(), amount);
}

void TopBarController::SpawnEarnRubyEffect(Vec2 spawnPos, Vec2 desPos, int amount) {
  FlyProps("icon_Gem", spawnPos, desPos, amount, getGemAudio, *tfRuby);
  rubyText->CountUp();
}

void TopBarController::SpawnEarnEnergyEffect(Vec2 spawnPos, int amount) {
  PlaySoundGamePlay("sfx_collect_energy");
  // The target follows the energy state at the moment of the call, so the icons head for the pill
  // that stands for it.
  SpawnEarnEnergyEffect(spawnPos, (Data().IsInfinityEnergy ? tfUnlimitEnergy : tfEnergy)->WorldPosition(),
                        amount);
}

void TopBarController::SpawnEarnEnergyEffect(Vec2 spawnPos, Vec2 desPos, int amount) {
  FlyProps("icon_Energy", spawnPos, desPos, amount, getEnergyAudio, *tfEnergy);
  energyText->CountUp();
}

void TopBarController::SpawnEarnUnlimitEnergyEffect(Vec2 spawnPos) {
  PlaySoundGamePlay("sfx_collect_energy");
  SpawnEarnUnlimitEnergyEffect(spawnPos, tfEnergy->WorldPosition());
}

void TopBarController::SpawnEarnUnlimitEnergyEffect(Vec2 spawnPos, Vec2 desPos) {
  FlyProp("icon_Unlimited", spawnPos, desPos, 0, BoundTo(*this, [this] {
            ActiveUnlimitedEnergyUI(true);
            Bump(*tfUnlimitEnergy);
          }));
}

void TopBarController::FlyProps(const char* sprite, Vec2 from, Vec2 to, int amount, const std::string& sound,
                                Node& icon) {
  // Runs once for each icon that lands. `sound` is captured by value because the parameter is gone
  // by then; `icon` is held by reference, hence the binding to it.
  const auto onArrival = BoundTo(icon, [sound, &icon] {
    PlaySfx(sound);
    Bump(icon);
  });
  // `amount` only decides how many icons fly: 3 sends three, 200 sends five, and zero or less
  // sends none.
  for (int i = 0; i < std::min(amount, kMaxProps); ++i) FlyProp(sprite, from, to, i, onArrival);
}

}  // namespace mg
