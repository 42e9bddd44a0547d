// How the relax corner looks: its button ("Relax") and its panel ("RelaxCorner").
#pragma once

namespace mg {

class Node;
class RelaxCornerController;
class RelaxCornerIcon;

// A captioned tile for a column of the home screen.
RelaxCornerIcon& BuildRelaxCornerIcon(Node& parent);
// A small round one for the board's row of offers.
RelaxCornerIcon& BuildSmallRelaxCornerIcon(Node& parent);
RelaxCornerController& BuildRelaxCornerPanel(Node& parent);

}  // namespace mg
