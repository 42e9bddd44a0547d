// A minute of play by touch, for the fuzz targets that load the game on what they were given and then play
// it: merges, generator taps, the storage in and out, a serve, the queue, energy bought with gems and the
// task list; and a visit to the shop, in which every gift video is watched and every item offer bought once.
// A player's touches may find nothing to touch: a tutorial or a popup may cover what they aim at.
#pragma once

#include <string_view>

namespace mg {

class Driver;

namespace fuzz {

// Whether that scene is the current one and has finished loading.
bool HasLoaded(const char* scene);

// From the restaurant, on to the board and back.
void PlayAMinute(Driver& driver);

// Fails when a gift video or an item offer takes from the wallet: a video takes nothing, and a purchase
// takes only from the currency that it is paid in.
void VisitShop(Driver& driver);

}  // namespace fuzz
}  // namespace mg
