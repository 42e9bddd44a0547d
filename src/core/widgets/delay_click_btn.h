// Keeps the button on its node from being used for the first whole seconds of `delay`, in real time.
#pragma once

#include "engine/ui/button.h"

namespace mg {

class DelayClickBtn : public Component {
 public:
  float delay = 0;

 private:
  void Start() override {
    const Ref<Button> button = node().Get<Button>();
    if (!button || delay < 1) return;
    button->SetInteractable(false);
    AfterEvenIfHidden(RealSeconds(std::floor(delay)), [button] { button->SetInteractable(true); });
  }
};

}  // namespace mg
