// The look of the selected item's bar: a card with the item's name on a ribbon, its description, and up to
// two buttons at the right. The buttons are named "Sell", "Remove", "Undo", "Use", "OpenChest", "SpeedUp",
// "SpeedUpVideo", "Unlock", "UnlockVideo" and "ItemInfo".
#pragma once

#include "engine/scene/node.h"

namespace mg {

class InfoDetailController;

InfoDetailController& BuildInfoBar(Node& parent, Vec2 size);

}  // namespace mg
