/*
 * Places the cell by playing its scroll state at the given position with the animator's speed at
 * zero, and passes taps to the shared context.
 */
#include "monetization/daily_pack/box_element.h"

#include "engine/anim/animator.h"
#include "engine/ui/button.h"

namespace mg {

void BoxElement::Start() {
  if (button)
    button->OnClick(*this, [this] {
      if (context && context->OnCellClicked) context->OnCellClicked(Index);
    });
}

void BoxElement::UpdatePosition(float position) {
  currentPosition = position;
  if (!animator) return;
  animator->Play(Scroll_Hash, position);
  animator->speed = 0;
}

}  // namespace mg
