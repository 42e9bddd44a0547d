/*
 * Rolls a lucky gift and returns it as a reward entry; the stored flag decides whether the roll is
 * random, and nothing is paid here.
 */
#include "core/rewards/lucky_gift.h"

#include "core/records/item_id.h"
#include "engine/host/prefs.h"
#include "engine/host/random.h"

namespace mg {
namespace {

constexpr char kFirstGiftOpened[] = "first_lucky_gift";
constexpr int kRolls = 100;

KeyValue Between(const char* currency, int least, int most) {
  return {currency, std::to_string(Random::Range(least, most + 1))};
}

}  // namespace

KeyValue LuckyGiftReward(int roll, const LuckyGiftOdds& odds) {
  // Thresholds are cumulative: 15, 55 and 95 give gems 15%, coins 40%, energy 40% and the time
  // skip 5%.
  if (roll < odds.gems) return Between(reward_key::kGem, 3, 5);
  if (roll < odds.coins) return Between(reward_key::kCoin, 80, 119);
  if (roll < odds.energy) return Between(reward_key::kEnergy, 18, odds.mostEnergy);
  return {item_id::kTimeSkip, "1"};
}

KeyValue RollLuckyGiftReward(const LuckyGiftOdds& odds) {
  // A roll of 100 is below none of the thresholds declared in the header, so it falls through to
  // the time skip.
  const int roll = Prefs::GetInt(kFirstGiftOpened) == 0 ? kRolls : Random::Range(0, kRolls);
  Prefs::SetInt(kFirstGiftOpened, 1);
  return LuckyGiftReward(roll, odds);
}

}  // namespace mg
