// Values that change over time. A tween starts by itself, runs in game time, goes on while its owner is
// hidden and ends when its owner is destroyed.
//
//   tween::Scale(icon, 1.2f, 0.2f).With(Ease::OutBack).Then(tween::Scale(icon, 1, 0.1f));
//   co_await tween::MoveWorld(coin, target, 0.5f).Delay(0.3f).Done();
//
// When two tweens change one property of a node the later takes over; the earlier still completes on time.
#pragma once

#include <functional>

#include "engine/base/signal.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace mg {

// Keep a tween beyond the statement that made it only as a Ref<Tween>.
class Tween : public Object {
 public:
  static constexpr int kForever = -1;

  Tween& With(Ease ease);
  Tween& Delay(float seconds);
  Tween& RealTime(bool realTime = true);
  // Plays `passes` times in all, from the start each time or there and back.
  Tween& Loop(int passes = kForever);
  Tween& PingPong(int passes = kForever);
  Tween& OnComplete(Object& owner, std::function<void()> handler);
  // Holds `next` back until this one completes, and gives `next`, so that calls make a sequence.
  Tween& Then(Tween& next);
  // Over when the tween has completed or was stopped.
  Wait Done();
  // Leaves the value where it is and drops the completion and the rest of the sequence.
  void Stop();

 private:
  friend class Tweener;
  enum class Property { None, Position, Scale, Rotation, Alpha };
  using Apply = std::function<void(float progress)>;

  Ref<Object> owner_;
  // The owner as the tweener files it, even once it is gone, and the owner's other tweens.
  const Object* filedUnder_ = nullptr;
  Tween* previousOfOwner_ = nullptr;
  Tween* nextOfOwner_ = nullptr;
  Property property_ = Property::None;
  std::function<Apply()> begin_;  // Reads the starting value once the delay is over.
  Apply apply_;
  Signal<> completed_;
  Ref<Tween> next_;
  float duration_ = 0;
  float time_ = 0;  // Negative during the delay.
  Ease ease_ = Ease::Linear;
  int passes_ = 1;
  bool pingPong_ = false;
  bool realTime_ = false;
  bool returnsToStart_ = false;
  bool held_ = false;
  bool overridden_ = false;
  bool ended_ = false;
};

namespace tween {

Tween& Value(Object& owner, float from, float to, float seconds, std::function<void(float)> set);
// Only waits: a link in a sequence, or a delayed call through OnComplete.
Tween& Pause(Object& owner, float seconds);
Tween& Move(Node& node, Vec2 position, float seconds);
Tween& MoveWorld(Node& node, Vec2 worldPosition, float seconds);
Tween& Scale(Node& node, Vec2 scale, float seconds);
inline Tween& Scale(Node& node, float scale, float seconds) { return Scale(node, Vec2(scale), seconds); }
Tween& Rotate(Node& node, float degrees, float seconds);
Tween& Fade(Node& node, float alpha, float seconds);
// Swings the scale by about `amount` and lets it die away to where it began.
Tween& Punch(Node& node, float amount, float seconds, int swings = 3);
// Stops every tween that `owner` owns. A node owns the tweens that move it.
void StopAll(const Object& owner);

}  // namespace tween
}  // namespace mg
