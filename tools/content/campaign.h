// The levels of the game in order: the hand-made opening, then orders composed to the pace of the design from
// what the player can make by then.
#pragma once

#include <vector>

#include "tools/content/design.h"
#include "tools/content/kitchen.h"

namespace mg::content {

struct Level {
  int number = 0;
  // As it is when the level begins.
  Kitchen kitchen;
  std::vector<Order> orders;
  std::vector<Reward> rewards;
};

// Level n is at index n - 1.
using Campaign = std::vector<Level>;

Campaign PlanCampaign(const Design& design);

// The best item of a chain that is worth about `energy` at most, or the chain's first.
ItemId BestItemWithin(const Chain& chain, const Kitchen& kitchen, double energy);

}  // namespace mg::content
