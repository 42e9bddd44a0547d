// The item cells that orders, tasks and levels share: what is asked for, and what is paid.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mg {

class DisplayItem;

// A button named "Need", green under a tick when the item is owned. Its text lies on a pill of its own.
DisplayItem& BuildNeedCell(Node& parent, float size);
// A card named "Reward", with the amount beside the icon and the name under it.
DisplayItem& BuildNamedRewardCell(Node& parent);
// Has a tap on the cell open the item's merge chain. A currency word has none.
void ShowChainOnTap(DisplayItem& cell, const std::string& itemId);

}  // namespace mg
