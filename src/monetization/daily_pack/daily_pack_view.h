// How the daily packs look: the menus' button ("DailyPack") and the panel ("DailyPackPanel") with a box cell
// for every candidate of the three pools, each named after its product.
#pragma once

namespace mg {

class DailyOfferIcon;
class Node;
class StarterPackController;

// A captioned tile for a column of the home screen. The board's copy (`onBoard`) draws nothing.
DailyOfferIcon& BuildDailyOfferIcon(Node& column, bool onBoard = false);
StarterPackController& BuildDailyPackPanel(Node& parent);

}  // namespace mg
