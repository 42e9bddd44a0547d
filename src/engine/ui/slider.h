// Chooses a value along the width of its node, by a tap or a drag.
#pragma once

#include "engine/base/signal.h"
#include "engine/draw/image.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace mg {

class Slider : public Component, public IPressHandler, public IDragHandler {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Ref<Image> fill;
  Ref<Node> knob;
  Signal<float> changed;

  float Value() const { return value_; }
  // Keeps the value within the limits, and raises `changed` if it moves.
  void SetValue(float value);

  void Arrange() override;
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnPointerUp(const PointerEvent&) override {}
  void OnBeginDrag(const PointerEvent&) override {}
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override {}

 private:
  float value_ = 0;
};

}  // namespace mg
