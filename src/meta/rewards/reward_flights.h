// Flies one entry of a reward list, already paid, to where it belongs: currencies to the top bar, and items
// to the board's queue or the restaurant's Play button.
#pragma once

#include <optional>

#include "core/records/key_value.h"
#include "engine/base/geometry.h"

namespace mg {

// Counters that stand in for the top bar's, such as the shop's own.
struct CounterTargets {
  std::optional<Vec2> coins, gems, energy;
};

void FlyReward(const KeyValue& reward, Vec2 from, const CounterTargets& targets = {});

}  // namespace mg
