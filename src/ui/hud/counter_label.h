// One currency's number on the top bar. It shows the saved amount, except while a reward is on its way to
// it: then it keeps the old number, and counts up when the reward arrives.
#pragma once

#include "engine/scene/component.h"

namespace mg {

class Label;
class Tween;

class CounterLabel : public Component {
 public:
  CounterLabel(int currencyId, float countSeconds) : currencyId_(currencyId), countSeconds_(countSeconds) {}

  Ref<Label> label;

  // Does nothing during a count, which ends on the saved amount anyway.
  void Refresh();
  // Replaces a count that is running.
  void CountUp();

 private:
  int Saved() const;
  void Show(int amount);

  int currencyId_;
  float countSeconds_;
  int shown_ = 0;
  Ref<Tween> count_;
};

}  // namespace mg
