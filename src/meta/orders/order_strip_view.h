// How the order strip and its cards look. The cards are named "Order" and "DailyOrder", their button "Serve"
// and their item cells "Need"; the button that ends the level is "FinishLevel".
#pragma once

#include "engine/scene/node.h"

namespace mg {

class NewTaskUIController;

// Fills `region`, and names the customers in the scene's ResourceHelper. The board has it add its cards.
NewTaskUIController& BuildOrderStrip(Node& region);
Node& BuildDailyOrderInfo(Node& parent);

}  // namespace mg
