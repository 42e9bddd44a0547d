// Shows on a pack's panel how long the pack is still on offer. The clock rules that it shares with the
// home screen's pack button are here too.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mg {

class Label;

enum class PACK_TYPE { normal, progress };

namespace pack_clock {

inline constexpr int kProgressLifeTime = 72 * 60 * 60;

// Seconds left of a catalogue pack's offer; the first ask starts its clock. An offer that `repeats` begins
// again each time its lifetime is over, and any other stops at 0.
double SecondsLeft(const std::string& packId, double now, bool repeats);
double ProgressSecondsLeft(double now);
// Counts `secondsLeft` down on the label in game time, then hides `root`.
Routine CountDown(float& secondsLeft, Ref<Label> label, Ref<Node> root);

}  // namespace pack_clock

class PackCountDown : public Component {
 public:
  PACK_TYPE packType = PACK_TYPE::normal;
  std::string packId;  // taken from a purchase button among the children
  bool shouldResetPackCountdown = false;
  Ref<Label> coundownText;
  Ref<Node> countDownRoot;
  float packLifeTime = 0;  // seconds left

 private:
  void OnEnable() override;
  void Start() override;
};

}  // namespace mg
