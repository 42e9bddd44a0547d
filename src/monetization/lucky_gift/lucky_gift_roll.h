// The prize of a lucky gift, whichever kind it is: gems, coins, energy or a time-skip item. The very first
// one of an installation is always the item.
#pragma once

#include <string>

#include "core/records/key_value.h"

namespace mg {

struct LuckyGiftOdds {
  // A roll of 0 to 99 wins the first of these that it is below, and otherwise the item.
  int gemsBelow = 15;
  int coinsBelow = 55;
  int energyBelow = 95;
  int mostEnergy = 22;
};

// Draws only the amount.
KeyValue LuckyGiftPrize(int roll, const LuckyGiftOdds& odds = {});
// Rolls, pays, reports the earning under `source`, writes the save and opens the reward popup.
void GrantLuckyGift(const std::string& source, const LuckyGiftOdds& odds = {});

}  // namespace mg
