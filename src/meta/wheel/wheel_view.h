// How the prize wheel looks: a popup ("PrizeWheel") with the wheel on its stand, eight wedges with their
// prizes ("Circle" turns), the pin at the top, and the button "Spin".
#pragma once

#include "engine/scene/node.h"

namespace mg {

class PrizeWheelController;

PrizeWheelController& BuildPrizeWheel(Node& parent);

}  // namespace mg
