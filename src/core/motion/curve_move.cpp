/*
 * Runs a node through an optional scatter, a delay, a short recoil and an accelerating flight.
 * SetUpData only stores the values, and the routine begun at Start reads them, so they must be in
 * place by then.
 */
#include "core/motion/curve_move.h"

#include "engine/host/random.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace mg {
namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kRecoil = 0.02f * kUnit;
constexpr float kRecoilSeconds = 0.2f;
constexpr float kGainPerFrame = 0.12f;

}  // namespace

void CurveMove::SetUpData(Vec2 Target, Vec2 startPos, float flightDuration, float delayTime,
                          std::function<void()> onArrival, bool scatters) {
  node().SetWorldPosition(startPos);
  destination = Target;
  start = startPos;
  duration = flightDuration;
  Delay = delayTime;
  CallBack = std::move(onArrival);
  moveRandomPost = scatters;
}

Routine CurveMove::Run() {
  if (moveRandomPost) co_await Scatter();
  // Scatter returns once its tweens have started, so this delay overlaps the pop.
  co_await Seconds(Delay);
  co_await Fly();
  // Guarded, so that a throwing callback does not keep the node from being destroyed.
  if (CallBack) log::Guarded("CurveMove", CallBack);
  co_await NextFrame();
  node().Destroy();
}

Routine CurveMove::Scatter() {
  const Vec2 scale = std::exchange(node().scale, Vec2(0));
  co_await NextFrame();
  tween::Scale(node(), scale * 1.2f, kPopSeconds).Then(tween::Scale(node(), scale, kPopSeconds / 2));
  tween::MoveWorld(node(), start + Vec2{Random::Range(-kUnit, kUnit), Random::Range(-kUnit, kUnit)},
                   kPopSeconds)
      .With(Ease::Out);
}

Routine CurveMove::Fly() {
  start = node().WorldPosition();
  // Normalizing a zero vector would give NaN, hence the check.
  const Vec2 away = start == destination ? Vec2(0) : glm::normalize(start - destination);
  tween::MoveWorld(node(), start + away * kRecoil, kRecoilSeconds);
  co_await Seconds(kRecoilSeconds);

  for (float time = 0, gain = 0; time < duration; gain += kGainPerFrame) {
    // The gain grows per frame: at a steady 60 frames a second, a duration of 1 takes 33 passes,
    // about 0.55 seconds.
    time += Time::Delta() * gain;
    const float progress = time / duration;
    const Vec2 bend(animationCurve.Evaluate(progress) * kUnit, 0);
    // The last step can pass the duration, so progress is capped at the target.
    node().SetWorldPosition(glm::mix(start, destination, std::min(progress, 1.f)) + bend);
    co_await NextFrame();
  }
}

}  // namespace mg
