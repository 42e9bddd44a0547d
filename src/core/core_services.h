// The long-lived objects that the whole game stands on.
#pragma once

namespace mg {

class Node;

// Adds the bus, the job queue, the clock, the player's data, the daily orders and the remote configuration
// under a parent that is kept across scenes. Once they are awake the configuration is fetched, and the
// game's data loads a few frames later.
void AddCoreServices(Node& parent);

}  // namespace mg
