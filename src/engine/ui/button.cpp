/*
 * Passes clicks on while the button is usable, and changes its look when that changes.
 */
#include "engine/ui/button.h"

namespace mg {

void Button::Click() {
  if (interactable_) clicked();
}

void Button::SetInteractable(bool interactable) {
  constexpr float kFaded = 0.6f;
  // A repeated state must stop here, since a second swap would undo the first.
  if (std::exchange(interactable_, interactable) == interactable) return;
  if (face && disabledFace) {
    std::swap(face->sprite, disabledFace);
    if (label) std::swap(label->style.outlineColor, disabledOutline);
  } else {
    node().alpha = interactable ? 1 : kFaded;
  }
}

}  // namespace mg
