/*
 * Counts taps when the pointer goes down and judges swipes when it comes up, by the straight line
 * between the two points, so the path in between does not matter.
 */
#include "core/tools/yv_easy_controller.h"

#include "engine/scene/stage.h"

namespace mg {
namespace {

constexpr double kDoubleTapSeconds = 0.3;
constexpr float kShortestSwipe = 40;  // Screen pixels.
constexpr float kTurn = 45;
constexpr float kStep = 2 * kUnit;

}  // namespace

void YvEasyController::OnPointerDown(const PointerEvent&) {
  const double sinceLastTap = Time::RealNow() - std::exchange(lastTapTime_, Time::RealNow());
  // Any press within 0.3 seconds of the one before continues the count, so a third quick one makes
  // 3 and logs nothing.
  tapCount_ = sinceLastTap < kDoubleTapSeconds ? tapCount_ + 1 : 1;
  if (tapCount_ == 2) log::Info("Double tap..");
  if (tapCount_ == 1) log::Info("Single tap..");
}

void YvEasyController::OnPointerUp(const PointerEvent& event) {
  const Vec2 swipe = (event.position - event.pressPosition) * Stage::Current().PixelScale();
  // With y pointing down, 0 degrees is straight up, 90 is either side and 180 is down. Angles from
  // 30 to 60 and from 120 to 150 are too slanted to count as a swipe.
  const float fromUp = std::abs(std::atan2(swipe.x, -swipe.y));
  if (fromUp > Radians(60) && fromUp < Radians(120) && std::abs(swipe.x) > kShortestSwipe) {
    log::Info("{}", swipe.x > 0 ? "right swipe..." : "left  swipe...");
    Turn(std::copysign(kTurn, swipe.x));
  } else if ((fromUp < Radians(30) || fromUp > Radians(150)) && std::abs(swipe.y) > kShortestSwipe) {
    log::Info("{}", swipe.y > 0 ? "down  swipe..." : "up  swipe...");
    player->position.y += std::copysign(kStep, swipe.y);
  }
}

// Seen from the front, a turn about the upright axis narrows the player.
void YvEasyController::Turn(float degrees) {
  yaw_ += degrees;
  player->scale.x = std::cos(Radians(yaw_));
}

}  // namespace mg
