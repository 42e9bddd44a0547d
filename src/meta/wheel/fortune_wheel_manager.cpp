/*
 * Picks a prize sector, turns the wheel to it and reports it. TurnWheel settles the result and the
 * final angle at once; Update only plays the turn, then keeps the resting angle for the next spin.
 */
#include "meta/wheel/fortune_wheel_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/host/random.h"
#include "engine/scene/time.h"

namespace mg {

int ChooseSector(const std::vector<int>& cumulativeChances, int roll, int previous) {
  // With chances 30, 70 and 100, a roll of 30 wins sector 0 and a roll of 31 wins sector 1.
  const auto won = std::ranges::find_if(cumulativeChances, [roll](int chance) { return chance >= roll; });
  return won == cumulativeChances.end() ? previous : static_cast<int>(won - cumulativeChances.begin());
}

float SmootherStep(float u) { return std::clamp(u * u * u * (u * (6 * u - 15) + 10), 0.f, 1.f); }

void FortuneWheelManager::TurnWheel() {
  if (RewardChance.empty()) {
    log::Error("The prize wheel \"{}\" has no sectors", node().name);
    return;
  }
  _currentLerpRotationTime = 0;
  const int count = NumberOfReward();
  _sectorsAngles.clear();
  for (int i = 0; i < count; ++i) _sectorsAngles.push_back(360.f / count * (i + 1));
  // A previous sector that the list no longer has is not one to end on.
  Result = std::min(ChooseSector(RewardChance, Random::Range(1, 101), Result), count - 1);
  // For sector 1 of 4 this is 180 + 1800 = 1980 degrees.
  _finalAngle = _sectorsAngles[Result] + kExtraTurns;
  _isStarted = true;
}

void FortuneWheelManager::Update() {
  if (!_isStarted) return;
  _currentLerpRotationTime += Time::Delta();
  const bool ended = _currentLerpRotationTime > kSpinSeconds;
  if (ended) {
    _isStarted = false;
    // Held at the full time, so that the easing gives 1 and the wheel lands on the final angle.
    _currentLerpRotationTime = kSpinSeconds;
  }
  const float eased = SmootherStep(_currentLerpRotationTime / kSpinSeconds);
  if (Circle) Circle->rotation = _startAngle + (_finalAngle - _startAngle) * eased;
  if (!ended) return;
  // 1980 becomes 180, the same position, so the next spin starts where this one stopped.
  _startAngle = std::fmod(_finalAngle, 360.f);
  // The wheel shows the sector before anyone hears of it.
  Complete(Result);
}

}  // namespace mg
