/*
 * Reacts to an animator's states, by a timer on entry or by a check at each update.
 */
#include "core/motion/animator_behaviours.h"

#include "engine/host/random.h"

namespace mg {

void RandomDelayAnimatorState::OnStateEnter(Animator& animator) {
  animator.AfterEvenIfHidden(RealSeconds(Random::Range(0.f, maxDelay)),
                             [&animator, next = nextState] { animator.Play(next); });
}

void AutoDisableAnimator::OnStateUpdate(Animator& animator) {
  for (size_t layer = 0; layer < animator.LayerCount(); ++layer) {
    // A layer without a current state counts as unfinished and keeps the animator on.
    if (const AnimatorState* state = animator.Current(layer); !state || state->tag != "Disable") return;
  }
  animator.SetEnabled(false);
}

}  // namespace mg
