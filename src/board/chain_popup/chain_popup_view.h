// The look of the chain popup: the chain in rows of four, then its sources, then a box's contents. Open it
// with ListItemInfoPanelController::Spawn.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class ListItemInfoPanelController;

ListItemInfoPanelController& BuildChainPopup(Node& parent);

}  // namespace mg
