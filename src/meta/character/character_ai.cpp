/*
 * Runs a character who walks, acts now and then and celebrates finished furniture. `canMove` holds
 * the path agent, while `isMovementLocked` stops the idle acts and the turning in Update.
 * JumpBeside sets both against movement, and whoever calls it has to release them: Focus after a
 * short hold, Celebrate at the end of its routine. Points are kept in the coordinates of her
 * parent, the ground.
 */
#include "meta/character/character_ai.h"

#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "engine/anim/animator.h"
#include "engine/host/prefs.h"
#include "engine/host/random.h"
#include "engine/path/path_agent.h"
#include "engine/scene/time.h"
#include "meta/decoration/decoration_data_controller.h"

namespace mg {
namespace {

constexpr float kFirstActAfter = 8;
constexpr float kActEveryMin = 6, kActEveryMax = 8;
constexpr float kFacingAngle = 0.1f;       // "Angle" when she turns to something below her, negated above
constexpr double kFocusHoldSeconds = 0.1;  // real time, as a short delay is
constexpr double kCheerAfterSeconds = 2;
constexpr double kTapActSeconds = 0.5;

}  // namespace

void CharacterAI::OnEnable() { Subscribe(*this, {Msg::OnLoadingCompleted}); }

void CharacterAI::OnDisable() { Unsubscribe(*this, {Msg::OnLoadingCompleted}); }

void CharacterAI::Start() {
  randomActThreshold = kFirstActAfter;
  StartRoutine(StartUp());
}

Routine CharacterAI::StartUp() {
  if (!pathAgent) pathAgent = node().Get<PathAgent>();
  const auto data = DataController::Instance();
  if (data && data->IsDoneTutorial(TUTORIAL_FIRST_TASK)) {
    co_await EndOfFrame();
    OnDisplayCharacterOnTaskPos();
  }
  // Reached with or without the tutorial done, so the agent is let go in either case.
  co_await NextFrame();
  if (pathAgent) pathAgent->canMove = true;
}

void CharacterAI::OnDestroy() {
  // The target and the wander points are separate nodes that have to be destroyed along with her.
  if (target) target->Destroy();
  for (const Ref<Node>& point : wanderPoints) {
    if (point) point->Destroy();
  }
}

void CharacterAI::Update() {
  // The act timer runs on while she is locked, so an overdue act comes in the first update after
  // release.
  if (isMovementLocked || !characterAnimator) return;
  if (Time::Now() - timeStamp > randomActThreshold) {
    randomActThreshold = Random::Range(kActEveryMin, kActEveryMax);
    timeStamp = Time::Now();
    characterAnimator->SetTrigger(ACT);
  }
  FaceAlong(*characterAnimator, pathAgent ? pathAgent->Velocity() : Vec2(0), targetFlip);
}

void CharacterAI::Handle(const Message& message) {
  if (message.type != Msg::OnLoadingCompleted || Prefs::GetInt(SHOULD_PLAY_HELLO) != 1) return;
  // Cleared before the greeting, so it plays for one loading only. Without an animator the request
  // is used up too.
  Prefs::SetInt(SHOULD_PLAY_HELLO, 0);
  if (characterAnimator) characterAnimator->SetTrigger(HELLO);
}

void CharacterAI::OnDisplayCharacterOnTaskPos() {
  if (pathAgent) pathAgent->canMove = false;
  // The furniture with a task bubble answers at once, by calling Focus.
  Broadcast(Msg::OnFocusFurniture);
  if (pathAgent) pathAgent->canMove = true;
}

Vec2 CharacterAI::GroundPoint(const Node& other) const {
  const Node& ground = *node().Parent();
  // A node on the same ground already has its position in these coordinates; others are converted
  // through the world.
  return other.Parent() == &ground ? other.position : ground.WorldToLocal(other.WorldPosition());
}

void CharacterAI::JumpBeside(Vec2 point) {
  // Falls back to the point itself when there is no grid or no walkable place is found.
  const Vec2 spot =
      pathAgent && pathAgent->grid ? pathAgent->grid->NearestWalkable(point).value_or(point) : point;
  if (pathAgent) pathAgent->canMove = false;
  // The target moves with her, so it does not stay behind at an earlier destination.
  if (target) target->position = spot;
  node().position = spot;
  if (characterAnimator) characterAnimator->ResetTrigger();
  isMovementLocked = true;
}

void CharacterAI::Face(Vec2 point) {
  if (!characterAnimator) return;
  // Down the screen she faces the player; up it, she turns her back.
  characterAnimator->SetFloat(ANGLE, point.y > node().position.y ? kFacingAngle : -kFacingAngle);
  characterAnimator->SetFlip(point.x < node().position.x);
  // Update hands this to FaceAlong, so it has to agree with the side just chosen.
  targetFlip = characterAnimator->isFlip;
}

void CharacterAI::Focus(const Node& focused) {
  const Vec2 point = GroundPoint(focused);
  JumpBeside(point);
  // Has to follow the jump, because Face compares the point with her new position.
  Face(point);
  After(RealSeconds(kFocusHoldSeconds), [this] {
    if (pathAgent) pathAgent->canMove = true;
    isMovementLocked = false;
  });
}

void CharacterAI::Focus(Vec2 point) {
  // Unlike the overload for a node, this only moves the target, without a jump, a turn or a lock.
  if (target) target->position = point;
}

void CharacterAI::OnDecorationCompleted(const Node& furniture, float moveTime, bool shouldFocusNextTask) {
  // The point is worked out now and passed by value, so the routine does not depend on the
  // furniture node later.
  StartRoutine(Celebrate(GroundPoint(furniture), moveTime, shouldFocusNextTask));
}

Routine CharacterAI::Celebrate(Vec2 furniture, float moveTime, bool shouldFocusNextTask) {
  JumpBeside(furniture);
  co_await Seconds(moveTime);
  Face(furniture);
  if (characterAnimator) characterAnimator->SetTrigger(HAPPY);
  // Leaves the animator a frame to take up the trigger before the length of the current animation
  // is read.
  co_await NextFrame();
  PlaySfx(happyClip);
  const float length = characterAnimator && characterAnimator->skeletonAnimator
                           ? characterAnimator->skeletonAnimator->CurrentLength()
                           : 0;
  // A length of 1.5 seconds keeps her here for 3.5; without a skeleton animator it is 2.
  co_await Seconds(length + kCheerAfterSeconds);
  if (pathAgent) pathAgent->canMove = true;
  isMovementLocked = false;
  const auto data = DataController::Instance();
  // Comes after the release, so a focus on the next task can lock her afresh.
  if (shouldFocusNextTask && data && !data->ListGameCurrentTasks.empty()) {
    if (auto decor = DecorationDataController::Instance())
      decor->FocusTask(*data->ListGameCurrentTasks.back());
  }
}

void CharacterAI::OnFingerTap(const PointerEvent& finger) {
  if (target) target->position = node().Parent()->WorldToLocal(finger.position);
  // Each tap starts its own routine, so quick taps overlap and each asks for the act half a second
  // after itself.
  StartRoutine(ActAfterTap());
}

Routine CharacterAI::ActAfterTap() {
  if (characterAnimator) characterAnimator->ResetTrigger();
  co_await Seconds(kTapActSeconds);
  if (characterAnimator) characterAnimator->SetTrigger(ACT);
}

}  // namespace mg
