/*
 * Turns a roll into one prize, pays it and shows it. Roll alone knows about the first gift, while
 * LuckyGiftPrize depends only on its arguments and the random amount. The prize is drawn once and
 * the same list is paid and displayed, so the two can't differ.
 */
#include "monetization/lucky_gift/lucky_gift_roll.h"

#include "core/data/data_controller.h"
#include "core/rewards/pay_rewards.h"
#include "engine/host/prefs.h"
#include "engine/host/random.h"
#include "meta/rewards/reward_panel_controller.h"

namespace mg {
namespace {

constexpr char kHadFirstGiftKey[] = "first_lucky_gift";
constexpr char kTimeSkipItem[] = "209_4_1";
constexpr int kRolls = 100;
constexpr int kLeastGems = 3, kMostGems = 5;
constexpr int kLeastCoins = 80, kMostCoins = 119;
constexpr int kLeastEnergy = 18;

KeyValue Between(const char* currency, int least, int most) {
  // The upper bound is raised by one so that `most` itself can be drawn. `most` must not lie below
  // `least`, so mostEnergy has to be at least 18.
  return {currency, std::to_string(Random::Range(least, most + 1))};
}

int Roll() {
  if (Prefs::GetInt(kHadFirstGiftKey) != 0) return Random::Range(0, kRolls);
  Prefs::SetInt(kHadFirstGiftKey, 1);
  // 100 lies beyond the normal rolls of 0 to 99, so it misses every limit and wins the item,
  // provided that no limit is above 100.
  return kRolls;
}

}  // namespace

KeyValue LuckyGiftPrize(int roll, const LuckyGiftOdds& odds) {
  // The limits must rise in this order. By default 14 wins gems, 15 coins, 55 energy and 95 the
  // item, which makes the chances 15, 40, 40 and 5 in 100.
  if (roll < odds.gemsBelow) return Between(reward_key::kGem, kLeastGems, kMostGems);
  if (roll < odds.coinsBelow) return Between(reward_key::kCoin, kLeastCoins, kMostCoins);
  if (roll < odds.energyBelow) return Between(reward_key::kEnergy, kLeastEnergy, odds.mostEnergy);
  return {kTimeSkipItem, "1"};
}

void GrantLuckyGift(const std::string& source, const LuckyGiftOdds& odds) {
  const RewardList prize = {LuckyGiftPrize(Roll(), odds)};
  PayRewards(prize, {.source = source});
  Data().SaveData(false);
  RewardPanelController::Spawn(prize);
}

}  // namespace mg
