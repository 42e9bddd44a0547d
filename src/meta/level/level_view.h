// How the level panel ("LevelPanel": "Start", "LevelUp", "LevelUpDouble", "Claim", "ClaimDouble") looks, and
// the panel that takes its place after the last level ("TheEnd").
#pragma once

#include "engine/scene/node.h"

namespace mg {

Node& BuildLevelPanel(Node& parent);
Node& BuildEndOfContentPanel(Node& parent);

}  // namespace mg
