#include "meta/character/skeleton_animator_controller.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/figure.h"

namespace mg {
namespace {

constexpr float kMoving = 0.01f;    // pixels a second; slower than this she is taken to stand
constexpr float kStanding = 0.1f;   // the "Angle" of one standing still, facing the player
constexpr float kLeftFrom = 91;     // degrees either side of straight left that mirror her
constexpr float kRightWithin = 89;  // and of straight right that do not
// The speed at which her walk clip plays as keyed, and how far it may be hurried or slowed.
constexpr float kStridePace = 130;
constexpr float kSlowestStride = 0.5f, kFastestStride = 2;

constexpr char kFrontSkin[] = "front";
constexpr char kBackSkin[] = "back";

bool TurnsHerBack(std::string_view state) { return state == "Idle" || state == "Walk"; }

}  // namespace

void SkeletonAnimatorController::SetSortingOrder(int order) {
  if (sortedNode) sortedNode->siblingOrder = order;
}

void SkeletonAnimatorController::SetFlip(bool flip) {
  isFlip = flip;
  node().scale = flip ? Vec2(-1, 1) : Vec2(1, 1);
}

void SkeletonAnimatorController::PlayAnimation(std::string_view anim) {
  if (skeletonAnimator) skeletonAnimator->Play(anim);
}

void SkeletonAnimatorController::SetTrigger(std::string triggerName) {
  if (skeletonAnimator) skeletonAnimator->SetTrigger(std::move(triggerName));
}

void SkeletonAnimatorController::ResetTrigger() {
  if (skeletonAnimator) skeletonAnimator->ResetTriggers();
}

void SkeletonAnimatorController::SetFloat(std::string_view name, float value) {
  if (skeletonAnimator) skeletonAnimator->SetFloat(name, value);
}

float SkeletonAnimatorController::GetFloat(std::string_view name) const {
  return skeletonAnimator ? skeletonAnimator->GetFloat(name) : 0;
}

void SkeletonAnimatorController::LateUpdate() {
  if (!skeletonAnimator || !figure) return;
  const AnimatorState* state = skeletonAnimator->Current();
  const std::string_view name = state ? std::string_view(state->name) : std::string_view();
  const bool away = TurnsHerBack(name) && GetFloat(CharacterParameters::ANGLE) < 0;
  const char* skin = away ? kBackSkin : kFrontSkin;
  if (skin != shownSkin_) {
    shownSkin_ = skin;
    figure->SetSkin(skin);
  }
  figure->timeScale = name == "Walk" ? std::clamp(GetFloat(CharacterParameters::SPEED) / kStridePace,
                                                  kSlowestStride, kFastestStride)
                                     : 1;
}

void FaceAlong(SkeletonAnimatorController& animator, Vec2 velocity, bool& targetFlip) {
  const float speed = glm::length(velocity);
  animator.SetFloat(CharacterParameters::SPEED, speed);
  if (speed > kMoving) {
    // Degrees from the right, positive down the screen; straight left is 180 whichever side of it.
    float angle = glm::degrees(std::atan2(velocity.y, velocity.x));
    if (angle == -180) angle = 180;
    if (std::abs(angle) > kLeftFrom) {
      targetFlip = true;
    } else if (std::abs(angle) < kRightWithin) {
      targetFlip = false;
    }
    if (targetFlip != animator.isFlip) animator.SetFlip(targetFlip);
    animator.SetFloat(CharacterParameters::ANGLE, angle / 180);
  } else if (speed == 0) {
    animator.SetFloat(CharacterParameters::ANGLE, kStanding);
  }
}

}  // namespace mg
