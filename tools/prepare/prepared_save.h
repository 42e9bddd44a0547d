// The save of a player who has finished every level below a given one: the developers' short cut into the
// middle of the game. It is made from the shipped tables alone, so the same tables give the same save.
#pragma once

#include <string>

#include "core/records/game_data.h"

namespace mg {

// At `level`, as a player who has done each order and renovation before it: the pieces of the finished levels
// show their new looks, the gifted generators stand merged on the first board, the second board is as it
// starts, and every tutorial that those levels hold is over. Needs a running Host.
GameData PrepareSave(int level);

// The save as the game writes it to disk.
std::string EncodePreparedSave(int level);

}  // namespace mg
