// A prize wheel: it picks a sector by weighted chance, turns its wheel for four seconds so that it comes to
// rest on that sector after five extra turns, and then reports the sector through Complete. Its owner
// starts it (TurnWheel) and grants the prize.
#pragma once

#include <vector>

#include "engine/base/shared_event.h"
#include "engine/scene/node.h"

namespace mg {

class FortuneWheelManager : public Component {
 public:
  static constexpr float kSpinSeconds = 4;
  static constexpr float kExtraTurns = 5 * 360;

  // Cumulative chances in percent, one for each sector in order, rising to 100.
  std::vector<int> RewardChance;
  // Turns clockwise; sector i shows under a pointer at the top at 360 / n x (i + 1) degrees.
  Ref<Node> Circle;
  int Result = 0;
  // Any thread may add or remove a listener.
  SharedEvent<int> Complete;

  int NumberOfReward() const { return static_cast<int>(RewardChance.size()); }
  bool IsSpinning() const { return _isStarted; }
  // Chooses the sector and starts the spin; a spin already running starts over towards the new one.
  void TurnWheel();

 private:
  void Start() override { _isStarted = false; }
  void Update() override;

  bool _isStarted = false;
  std::vector<float> _sectorsAngles;
  float _finalAngle = 0;
  float _startAngle = 0;
  float _currentLerpRotationTime = 0;
};

// The sector that a roll from 1 to 100 wins: the first whose cumulative chance reaches it, else `previous`.
int ChooseSector(const std::vector<int>& cumulativeChances, int roll, int previous);
// Eases in and out, from 0 at 0 to 1 at 1, with no jolt at either end.
float SmootherStep(float u);

}  // namespace mg
