/*
 * Turns linear progress into eased progress, and reads a curve by easing between the two keys
 * around a time. Both ends are pinned to exactly 0 and 1 first, so the formulas need only be right
 * in between.
 */
#include "engine/tween/ease.h"

#include "engine/base/geometry.h"

namespace mg {
namespace {

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  // Dips below 0 before it rises: at 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three ever lower hops: parabolas of one steepness, given by their centres and half widths.
float OutBounce(float t) {
  const float x = t * 2.75f;
  // Reaches 1 at `half` either side of the centre, so neighbouring hops meet there. The second
  // spans 1 to 2 and sinks to 0.75.
  const auto hop = [x](float centre, float half) { return 1 + (x - centre) * (x - centre) - half * half; };
  if (x < 1) return hop(0, 1);
  if (x < 2) return hop(1.5f, 0.5f);
  if (x < 2.5f) return hop(2.25f, 0.25f);
  return hop(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2 - t);
    case Ease::InOut:
      return t * t * (3 - 2 * t);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return 1 - InBack(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::OutElastic:
      // At 1 the formula would leave about 1.0005, which the early return hides.
      return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
    case Ease::Step:
      return 0;
  }
  return t;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  for (size_t i = 1; i < keys_.size(); ++i) {
    const Key &from = keys_[i - 1], &to = keys_[i];
    // Being strict, this passes over keys that share a time, so the division below never has a
    // zero span; the value jumps there.
    if (time < to.time)
      return std::lerp(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
  }
  return keys_.back().value;
}

}  // namespace mg
