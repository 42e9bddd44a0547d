/*
 * Makes tweens and links them into sequences. The factories that move a node give the stage's
 * tweener a closure that reads the starting value only when the tween begins, and returns the
 * function that applies the progress. A tween held back by Then therefore sets out from where the
 * one before left the value.
 */
#include "engine/tween/tween.h"

#include "engine/scene/stage.h"
#include "engine/tween/tweener.h"

namespace mg {

Tween& Tween::With(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::Delay(float seconds) {
  // Time counts up from here and nothing is applied below 0. A held tween does not advance, so its
  // delay runs from its release.
  time_ = -seconds;
  return *this;
}

Tween& Tween::RealTime(bool realTime) {
  realTime_ = realTime;
  return *this;
}

Tween& Tween::Loop(int passes) {
  passes_ = passes;
  return *this;
}

Tween& Tween::PingPong(int passes) {
  // There and back are two passes: PingPong(2) ends at the start, PingPong(1) at the far value.
  pingPong_ = true;
  return Loop(passes);
}

Tween& Tween::OnComplete(Object& owner, std::function<void()> handler) {
  completed_.Connect(owner, std::move(handler));
  return *this;
}

Tween& Tween::Then(Tween& next) {
  next_ = next;
  next.held_ = true;
  // Copies the flag as it is now, so RealTime has to be called before Then to reach the next
  // tween.
  next.realTime_ |= realTime_;
  return next;
}

Wait Tween::Done() {
  // An empty reference counts as over, since the tweener destroys ended tweens.
  return Until([tween = Ref(this)] { return !tween || tween->ended_; });
}

void Tween::Stop() {
  // Only marks the tween; the tweener removes it later. The exchange makes a second stop do
  // nothing.
  if (!std::exchange(ended_, true) && next_) next_->Stop();
}

namespace tween {
namespace {

using Property = Tweener::Property;

Tweener& Tweens() { return Stage::Current().Tweens(); }

template <class T>
Tween& Field(Node& node, T Node::* field, Property property, T to, float seconds) {
  return Tweens().Add(node, property, seconds, [&value = node.*field, to] {
    // Progress may leave 0 to 1 with easings that overshoot; at exactly 1 this gives `to` without
    // rounding.
    return [&value, from = value, to](float t) { value = from * (1 - t) + to * t; };
  });
}

}  // namespace

Tween& Value(Object& owner, float from, float to, float seconds, std::function<void(float)> set) {
  return Tweens().Add(owner, Property::None, seconds,
                      [=] { return [=](float t) { set(std::lerp(from, to, t)); }; });
}

Tween& Pause(Object& owner, float seconds) {
  return Value(owner, 0, 0, seconds, [](float) {});
}

Tween& Move(Node& node, Vec2 position, float seconds) {
  return Field(node, &Node::position, Property::Position, position, seconds);
}

Tween& MoveWorld(Node& node, Vec2 worldPosition, float seconds) {
  return Tweens().Add(node, Property::Position, seconds, [&node, worldPosition] {
    // Sets the world position at every step, so a parent that moves meanwhile does not bend the
    // path.
    return [&node, from = node.WorldPosition(), worldPosition](float t) {
      node.SetWorldPosition(glm::mix(from, worldPosition, t));
    };
  });
}

Tween& Scale(Node& node, Vec2 scale, float seconds) {
  return Field(node, &Node::scale, Property::Scale, scale, seconds);
}

Tween& Rotate(Node& node, float degrees, float seconds) {
  return Field(node, &Node::rotation, Property::Rotation, degrees, seconds);
}

Tween& Fade(Node& node, float alpha, float seconds) {
  return Field(node, &Node::alpha, Property::Alpha, alpha, seconds);
}

Tween& Punch(Node& node, float amount, float seconds, int swings) {
  const auto begin = [&node, amount, swings] {
    return [&node, rest = node.scale, amount, swings](float t) {
      // `swings` counts half waves, so 3 goes out, in and out. The last factor brings it back to
      // `rest` at 1.
      node.scale = rest + amount * std::sin(t * kPi * swings) * (1 - t);
    };
  };
  return Tweens().Add(node, Property::Scale, seconds, begin, /*returnsToStart=*/true);
}

void StopAll(const Object& owner) { Tweens().StopAll(owner); }

}  // namespace tween
}  // namespace mg
