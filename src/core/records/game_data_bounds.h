// What the game can make of each number and each list of the save. A record that holds more was not made by
// this game: the load holds it to these bounds, with a warning for each value that it changes, before
// anything reads it. Nothing the player owns is lost by it: stored items beyond the slots join the queue,
// and a list loses only entries that repeat one before them, which nothing reads.
#pragma once

#include "core/records/game_data.h"

namespace mg {

// Throws JsonError for a level that the game does not have: a record beyond the story's end is no game of
// this installation, and is refused as a save that does not read.
void HoldToReach(GameData& data);

}  // namespace mg
