// The frame of the board scene: the café's wall and counter, and the empty regions that the board, the
// orders and the HUD are built in. Figures below are for the reference screen. A taller screen gives most of
// its extra height to the wall, and a wider one shows more wall, counter and order strip.
#pragma once

#include "engine/scene/node.h"

namespace mg {

// From back to front.
struct MergeLayout {
  // From the strip's bottom edge up to the counter's far edge, behind which the customers stand.
  static constexpr float kCounterHeight = 224;

  // 560 high, between the two columns of buttons, ending just below the counter.
  Node& orderStrip;
  // 1080 by 848.
  Node& board;
  // 140 by 140, on the counter's left end.
  Node& queue;
  // A column 140 wide at the left, from under the top bar down to the counter: three buttons or more.
  Node& sideButtons;
  // The same column at the right, for offers and gifts.
  Node& offerButtons;
  // 1080 by 270, under the board: the inventory button, the selected item's bar and the way home.
  Node& bottomBar;
  // 1080 by 170, on the awning.
  Node& topBar;
};

// The first board is played in the café and the second in the seaside kiosk.
MergeLayout BuildMergeLayout(Node& scene, int boardIndex);

}  // namespace mg
