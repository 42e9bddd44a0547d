// Easing functions, and curves made of eased keys.
#pragma once

#include <initializer_list>
#include <vector>

namespace mg {

enum class Ease { Linear, In, Out, InOut, InBack, OutBack, OutBounce, OutElastic, Step };

// Maps progress from 0 to 1 onto the eased progress.
float Eased(Ease ease, float t);

class Curve {
 public:
  struct Key {
    float time;
    float value;
    Ease ease = Ease::InOut;  // Of the way to this key.
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}
  explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

  // Holds the first value before the first key and the last after the last. An empty curve is 0.
  float Evaluate(float time) const;
  float Length() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<Key> keys_;
};

}  // namespace mg
