// How the home screen looks, over the restaurant: the top bar, "Play" with the orders ("Tasks") and the item
// shop ("ItemsShop") beside it, "Settings", the daily missions ("Missions"), the renovation menu ("Decorate")
// and the offers. Its buttons stand in the state "MainMenuState" of the screen-state machine on "MainCanvas",
// to which the renovation screens add their own states.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class MainMenuState;

MainMenuState& BuildHomeScreen(Node& scene);
// The moment of a new level: it takes no touches and goes by itself.
Node& BuildLevelUpBanner(Node& parent, int level);

}  // namespace mg
