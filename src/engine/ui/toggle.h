// An on/off switch: a tap flips it.
#pragma once

#include "engine/base/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace mg {

class Toggle : public Component, public IClickHandler {
 public:
  // Shown while it is on, and while it is off.
  Ref<Node> onLook, offLook;
  // Only for the player's taps, not for SetOn.
  Signal<bool> changed;

  bool IsOn() const { return on_; }
  void SetOn(bool on) {
    on_ = on;
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
  }

  void OnPointerClick(const PointerEvent&) override {
    SetOn(!on_);
    changed(on_);
  }

 private:
  bool on_ = false;
};

}  // namespace mg
