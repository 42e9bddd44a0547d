/*
 * Turns a pointer position into a value, and the value into the fill and the knob's place.
 */
#include "engine/ui/slider.h"

namespace mg {

void Slider::SetValue(float value) {
  // Limits come after rounding and win over it: 2.7 with a maximum of 2.5 rounds to 3, then
  // becomes 2.5.
  value = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
  if (std::exchange(value_, value) != value) changed(value);
}

void Slider::Arrange() {
  const float fraction =
      maxValue > minValue ? std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f) : 1;
  if (fill) fill->fillAmount = fraction;
  if (knob) knob->Anchor({fraction, 0.5f});
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = node().LocalRect();
  SetValue(
      std::lerp(minValue, maxValue, (node().WorldToLocal(event.position).x - track.min.x) / track.Size().x));
}

}  // namespace mg
