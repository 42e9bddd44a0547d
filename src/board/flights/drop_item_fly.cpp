#include "board/flights/drop_item_fly.h"

#include "engine/host/random.h"
#include "engine/scene/stage.h"

namespace mg {
namespace {

constexpr float kMaxSwing = 6 * kUnit;
constexpr double kRestSeconds = 0.05;

}  // namespace

void DropItemFly::DOMove(Vec2 target, float speed, std::function<void()> callback) {
  StartRoutine(Fly(target, speed, std::move(callback)));
}

Vec2 DropItemFly::CalculateQuadraticBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
  return (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * p1 + t * t * p2;
}

Routine DropItemFly::Fly(Vec2 target, float speed, std::function<void()> callback) {
  const Vec2 start = node().WorldPosition();
  // Heights count from the middle of the screen, so the curve sags towards it.
  const float horizon = Stage::Current().Size().y / 2;
  const Vec2 middle{Random::Range(-kMaxSwing, 0.f) + (start.x + target.x) / 2,
                    horizon + (start.y + target.y - 2 * horizon) / 3};
  // The curve ends on the target, so a frame that would overshoot ends the flight there.
  for (float t = 0; glm::distance(node().WorldPosition(), target) > kUnit; t += 2 * Time::Delta() * speed) {
    node().SetWorldPosition(CalculateQuadraticBezierPoint(std::min(t, 1.f), start, middle, target));
    co_await NextFrame();
  }
  co_await Seconds(kRestSeconds);
  if (callback) callback();
  node().Destroy();
}

}  // namespace mg
