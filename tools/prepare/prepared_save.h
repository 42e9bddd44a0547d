// The save of a player who has played a new game up to a given level: the developers' short cut into the
// middle of the game. The driver's bot plays it, by touches alone, on a fixed seed and clock, so the same
// game gives the same save.
#pragma once

#include <string>

namespace mg {

// The save file as the game wrote it when the bot, playing a new game, reached `level` and quit.
std::string PlayPreparedSave(int level);

}  // namespace mg
