// Posy, the young baker who walks about the restaurant. She gestures every few seconds, greets the player
// once per launch, jumps beside the furniture that the game shows, and celebrates a renovation before
// pointing the player to the next task. Her wandering is the business of the states in wander_states.h.
#pragma once

#include <string>
#include <vector>

#include "core/bus/message.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "meta/character/skeleton_animator_controller.h"

namespace mg {

class PathAgent;

class CharacterAI : public Singleton<CharacterAI>,
                    public IMessageHandle,
                    public IClickHandler,
                    public CharacterParameters {
 public:
  static constexpr char SHOULD_PLAY_HELLO[] = "should_play_hello";
  static constexpr char TUTORIAL_FIRST_TASK[] = "10000000";

  Ref<SkeletonAnimatorController> characterAnimator;
  // A point in her ground that focus and taps move, for a camera or a tutorial to use.
  Ref<Node> target;
  // Hers, beside her in her ground, and gone with her with the marker.
  std::vector<Ref<Node>> wanderPoints;
  std::string happyClip;
  bool targetFlip = false;
  bool isMovementLocked = false;
  Ref<PathAgent> pathAgent;  // also her character controller: its velocity is hers
  double timeStamp = 0;
  float randomActThreshold = 8;

  // Jumps to the walkable spot nearest the target and faces it.
  void Focus(const Node& focused);
  // Moves only the marker.
  void Focus(Vec2 point);
  void OnDecorationCompleted(const Node& furniture, float moveTime, bool shouldFocusNextTask);
  // Asks the furniture that shows a task bubble to take the camera and her.
  void OnDisplayCharacterOnTaskPos();
  void OnFingerTap(const PointerEvent& finger);

  void Handle(const Message& message) override;
  void OnPointerClick(const PointerEvent& event) override { OnFingerTap(event); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  Routine StartUp();
  Routine Celebrate(Vec2 furniture, float moveTime, bool shouldFocusNextTask);
  Routine ActAfterTap();
  // The first three steps of a focus: the jump, with walking stopped and her gestures held.
  void JumpBeside(Vec2 point);
  void Face(Vec2 point);
  // In her ground's coordinates.
  Vec2 GroundPoint(const Node& other) const;
};

}  // namespace mg
