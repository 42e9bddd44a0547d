// What follows when the player wants something and has too few gems: the pack offer that is running, or else
// the shop's gems.
#pragma once

namespace mg {

void OfferGems();

}  // namespace mg
