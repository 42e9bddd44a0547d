// The busy scenes that the benchmarks measure.
#pragma once

#include "tools/drive/driver.h"

namespace mg {

// The mouse wheel turned this far out rests the restaurant's camera at its widest.
constexpr float kZoomedOutNotches = -12;

// The board at `level`, every cell filled with ordered and last-level items, generators that are stocked and
// that recharge, a chest, a recipe, an oven, the animated hen and every status, and `queued` items waiting in
// the queue.
void OpenFullBoard(Driver& driver, int level, int queued = 0);

// The full board with one item in the finger. False when nothing could be picked up.
bool OpenBusyBoard(Driver& driver, int level);

// The restaurant with every piece in a renovated look, under the home screen.
void OpenRenovatedRestaurant(Driver& driver);

}  // namespace mg
