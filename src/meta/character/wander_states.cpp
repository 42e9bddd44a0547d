/*
 * Each state works when it is enabled and then hands over by itself: after a random rest, straight
 * after picking, or when the walk ends. The agent's target carries the choice from the picking
 * state to the walking one.
 */
#include "meta/character/wander_states.h"

#include "engine/host/random.h"
#include "engine/path/path_agent.h"
#include "meta/character/skeleton_animator_controller.h"

namespace mg {

void IdleState::OnEnable() { StartRoutine(Rest()); }

Routine IdleState::Rest() {
  co_await Seconds(Random::Range(idleMin, idleMax));
  Next();
}

void RandomDestinationState::OnEnable() {
  // Points may have been destroyed since the last pick. With none left the agent keeps its old
  // target and the machine still moves on.
  std::erase_if(destinations, [](const Ref<Node>& point) { return !point; });
  if (destinationSetter && !destinations.empty()) destinationSetter->target = Random::Pick(destinations);
  Next();
}

void MovingState::OnEnable() {
  // Ends a walk left from an earlier entry, so that two loops never feed the animator at once.
  StopAllRoutines();
  StartRoutine(Walk());
}

Routine MovingState::Walk() {
  const Ref<PathAgent> agent = destinationSetter;
  const Ref<Node> body = agent ? &agent->node() : nullptr;
  const Ref<Node> destination = agent ? agent->target : nullptr;
  if (body && destination) {
    const Vec2 goal = destination->Parent() == body->Parent()
                          ? destination->position
                          : body->Parent()->WorldToLocal(destination->WorldPosition());
    // A point that cannot be reached, such as one that furniture now stands on, ends the walk as near to it
    // as she can get, rather than never.
    const auto walking = [&] {
      return body && agent && glm::distance(body->position, goal) > kArrival && !agent->HasArrived();
    };
    for (bool first = true; walking(); first = false) {
      // Skipped on the first pass, so the velocity is read only after a frame with the new target.
      if (!first && characterAnimator) FaceAlong(*characterAnimator, agent->Velocity(), targetFlip);
      co_await NextFrame();
    }
  }
  if (characterAnimator) characterAnimator->SetFloat(CharacterParameters::SPEED, 0);
  if (nextState) Machine().ChangeState(*nextState);
}

}  // namespace mg
