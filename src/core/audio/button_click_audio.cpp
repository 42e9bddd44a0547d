#include "core/audio/button_click_audio.h"

#include "core/audio/audio_controller.h"
#include "engine/scene/node.h"

namespace mg {
namespace {

constexpr float kDip = 0.1f;

}  // namespace

void ButtonClickAudio::OnPointerDown(const PointerEvent&) {
  if (isNotScale || baseScale) return;
  baseScale = node().scale;
  node().scale -= kDip;
}

void ButtonClickAudio::OnPointerClick(const PointerEvent&) { PlaySfx(btnClickAudio); }

void ButtonClickAudio::Release() {
  // An animation that has moved the scale on meanwhile keeps it.
  if (baseScale && node().scale == *baseScale - kDip) node().scale = *baseScale;
  baseScale.reset();
}

}  // namespace mg
