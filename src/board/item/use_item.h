// What a use item pays when it is tapped on the board: energy, coins, gems, skipped time or unlimited energy.
#pragma once

#include "engine/base/geometry.h"

namespace mg {

class BoardController;
struct ItemDataBase;

// The reward flies to the top bar from `position`. An item of any other chain pays nothing.
void UseItem(const ItemDataBase& row, Vec2 position, BoardController& board);

}  // namespace mg
