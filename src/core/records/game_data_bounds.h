// What the game can make of each number and each list of the save. A record that holds more was not made by
// this game: the load holds it to these bounds, with a warning for each value that it changes, before
// anything reads it. Stored items beyond the slots join the queue; a list keeps the first entry of each key,
// the only one that the game reads, and its first entries up to a length that no play reaches.
#pragma once

#include "core/records/game_data.h"

namespace mg {

// Throws JsonError for a level that the game does not have: a record beyond the story's end is no game of
// this installation, and is refused as a save that does not read.
void HoldToReach(GameData& data);

}  // namespace mg
