// Runs an action each time its popup is hidden or destroyed.
#pragma once

#include "engine/scene/component.h"

namespace mg {

class CallbackWhenClose : public Component {
 public:
  // Wrap an action that may outlive what it uses in BoundTo.
  std::function<void()> callBackWhenClose;

  void SetActionAfterClose(std::function<void()> action) { callBackWhenClose = std::move(action); }

 private:
  void OnDisable() override {
    if (callBackWhenClose) callBackWhenClose();
  }
};

}  // namespace mg
