// Behaviours for the states of an animator.
//
//   animator.AddState("RandomDelay").With(std::make_unique<RandomDelayAnimatorState>(0.5f, "Idle"));
#pragma once

#include "engine/anim/animator.h"

namespace mg {

// Moves on to another state after a short random delay, so that a row of things does not move as one.
class RandomDelayAnimatorState : public StateBehaviour {
 public:
  explicit RandomDelayAnimatorState(float maxDelay = 0.2f, std::string nextState = "Appear")
      : maxDelay(maxDelay), nextState(std::move(nextState)) {}

  float maxDelay;
  std::string nextState;

  void OnStateEnter(Animator& animator) override;
};

// Switches the animator off once every layer is in a state tagged "Disable".
class AutoDisableAnimator : public StateBehaviour {
 public:
  void OnStateUpdate(Animator& animator) override;
};

}  // namespace mg
