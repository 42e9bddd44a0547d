// The looks of the places where items wait: the inventory's button ("Storage") and popup, whose cells are
// named "Stored" and "BuySlot", and the queue's button ("Queue").
#pragma once

#include "engine/scene/node.h"

namespace mg {

class InventoryHolder;
class InventoryPanelController;

InventoryHolder& BuildInventoryButton(Node& parent, Vec2 size);
// Hidden until it is shown.
InventoryPanelController& BuildInventoryPanel(Node& parent);
Node& BuildQueueButton(Node& parent);

}  // namespace mg
