// The restaurant character's wandering, as three states of a machine on her: she idles a few seconds, picks
// one of the scene's wander points, walks there, and idles again. It goes on by itself, whatever focus and
// celebrations do meanwhile.
#pragma once

#include <vector>

#include "engine/scene/state_machine.h"

namespace mg {

class PathAgent;
class SkeletonAnimatorController;

class IdleState : public State {
 public:
  int idleMin = 3;
  int idleMax = 9;  // exclusive: whole seconds from 3 to 8

 private:
  void OnEnable() override;
  Routine Rest();
};

class RandomDestinationState : public State {
 public:
  std::vector<Ref<Node>> destinations;
  Ref<PathAgent> destinationSetter;

 private:
  void OnEnable() override;
};

class MovingState : public State {
 public:
  // She has arrived within this many pixels of where she was sent.
  static constexpr float kArrival = 0.1f;

  Ref<SkeletonAnimatorController> characterAnimator;
  Ref<PathAgent> destinationSetter;  // also the character controller, whose velocity is read
  Ref<Node> nextState;

 private:
  void OnEnable() override;
  Routine Walk();

  bool targetFlip = false;
};

}  // namespace mg
