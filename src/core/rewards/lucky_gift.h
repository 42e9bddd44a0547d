// The roll for what a lucky gift holds. The first gift of an installation is always the time skip.
#pragma once

#include "core/records/key_value.h"

namespace mg {

// A roll from 0 to 99 gives the first reward whose threshold it is below, and else the time skip.
struct LuckyGiftOdds {
  int gems, coins, energy;
};

inline constexpr LuckyGiftOdds kVideoGiftOdds{15, 55, 95};
inline constexpr LuckyGiftOdds kGemGiftOdds{0, 45, 90};

// An entry of a reward list, not yet paid.
KeyValue RollLuckyGiftReward(const LuckyGiftOdds& odds);

}  // namespace mg
