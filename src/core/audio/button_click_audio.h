// Gives a button its feedback: it dips while pressed, and clicks.
#pragma once

#include <optional>
#include <string>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace mg {

class ButtonClickAudio : public Component, public IPressHandler, public IClickHandler {
 public:
  std::string btnClickAudio = "sfx_button";
  bool isNotScale = false;

 private:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { Release(); }
  void OnPointerClick(const PointerEvent&) override;
  void OnDisable() override { Release(); }
  void Release();

  std::optional<Vec2> baseScale;  // Set while pressed.
};

}  // namespace mg
