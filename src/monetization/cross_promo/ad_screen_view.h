// The look that both ad networks share: a full-screen ad in either orientation, and the icon tile of a side
// column. The templates of each network fill their own component's fields from these parts.
#pragma once

#include "engine/ui/button.h"
#include "monetization/cross_promo/creative_view.h"

namespace mg {

struct AdScreen {
  Node& root;        // over everything else, and the format's component goes here
  Node& frame;       // the card around the creative
  Button& creative;  // a tap on the creative
  Button& close;     // hidden
  Node& countdown;   // a ring with the seconds left
  Image& ring;       // its fill
  Label& seconds;
  Button& install;  // hidden
};

AdScreen BuildAdScreen(Node& parent, std::string name, bool landscape);
CreativePicture& AddScreenPicture(AdScreen& screen);
VideoPlayer& AddScreenVideo(AdScreen& screen);

struct AdIconTile {
  Node& holder;  // the icon's own node: it keeps the tile's room in a column
  Button& tile;  // hidden until a creative is in it
  CreativePicture& picture;
};

inline constexpr Vec2 kAdIconSize{150, 160};
AdIconTile BuildAdIconTile(Node& parent, std::string name, Text caption, Vec2 size = kAdIconSize);

}  // namespace mg
