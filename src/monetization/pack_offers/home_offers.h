// The offers of the home screen, in two columns of the screen's making: on the left the pack button, the
// daily boxes and the remove-ads offer, on the right the relax corner and the lucky gift.
#pragma once

namespace mg {

class Node;
class StarterPackIcon;

// The pack button also opens the starter pack unasked, once a launch, when loading has completed.
StarterPackIcon& BuildHomeOffers(Node& leftColumn, Node& rightColumn);

}  // namespace mg
