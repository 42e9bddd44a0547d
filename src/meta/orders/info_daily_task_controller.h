// The popup that explains daily orders. Closing it for the first time starts their tutorial.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class InfoDailyTaskController : public Component {
 public:
  Template<> Tutorial;

  void OnHide();
};

}  // namespace mg
