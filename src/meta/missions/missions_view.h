// How the daily missions look: their button ("Missions") and their panel ("MissionsPanel": rows "Mission<id>"
// with "Claim" or "Go", and the claim buttons "Chest1" to "Chest5").
#pragma once

#include "engine/scene/node.h"

namespace mg {

class DailyMissionBtn;

// Centred in `parent`. `onBoard` is for the board's copy.
DailyMissionBtn& BuildDailyMissionButton(Node& parent, bool onBoard, Vec2 size = {132, 150});
Node& BuildDailyMissionPanel(Node& parent);

}  // namespace mg
