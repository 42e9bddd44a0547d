// Puts any item, typed by its id, on a free cell of the board. Tapping or merging an item types its id.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mg {

class TextField;

class CheatController : public Component {
 public:
  Ref<TextField> inputField;

  void SetCheatText(const std::string& ID);
  void OnBtnAddClick();
};

// Null unless the developer's short cuts are switched on.
CheatController* BuildCheatPanel(Node& parent);

}  // namespace mg
