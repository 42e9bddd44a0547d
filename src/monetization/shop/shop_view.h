// The shop's template: its header with the player's counters, and the list of its sections from the daily
// supplies down to gems and coins. What each row sells is set here.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class ShopPanelController;

ShopPanelController& BuildShopPanel(Node& parent);

}  // namespace mg
