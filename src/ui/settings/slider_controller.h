// Shows a slider as a switch: its handle and its status text follow the half that the slider is in.
#pragma once

#include <array>

#include "engine/draw/image.h"
#include "engine/ui/slider.h"

namespace mg {

class SliderController : public Component {
 public:
  Ref<Image> handle;
  std::array<const Sprite*, 2> handleSprites{};  // Off, on.
  std::array<Ref<Node>, 2> statusTexts;

  void SetSlideValue(int value) { Ref(node().Get<Slider>())->SetValue(static_cast<float>(value)); }
  void OnValueChanged(float value) {
    const bool on = value >= 0.5f;
    handle->sprite = handleSprites[on];
    statusTexts[on]->SetActive(true);
    statusTexts[!on]->SetActive(false);
  }
};

}  // namespace mg
