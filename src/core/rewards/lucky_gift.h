// The roll for what a lucky gift holds. The first gift of an installation is always the time skip.
#pragma once

#include "core/records/key_value.h"

namespace mg {

// A roll from 0 to 99 gives the first reward whose threshold it is below, and else the time skip.
struct LuckyGiftOdds {
  int gems, coins, energy;
  int mostEnergy = 21;
};

inline constexpr LuckyGiftOdds kVideoGiftOdds{15, 55, 95};
inline constexpr LuckyGiftOdds kGemGiftOdds{0, 45, 90};
// For the gifts that turn up by themselves, outside any bubble.
inline constexpr LuckyGiftOdds kFreeGiftOdds{15, 55, 95, 22};

// An entry of a reward list, not yet paid: for a given roll, or for a new one.
KeyValue LuckyGiftReward(int roll, const LuckyGiftOdds& odds);
KeyValue RollLuckyGiftReward(const LuckyGiftOdds& odds);

}  // namespace mg
