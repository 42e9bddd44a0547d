// Asks whether to clear the player's data. Nothing is ever cleared from here: deleting the account does that.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class ClearAllDataController : public Component {
 public:
  void OnClickYes() {}
  void OnClickNo();
};

ClearAllDataController& BuildClearAllData(Node& parent);

}  // namespace mg
