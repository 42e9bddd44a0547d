/*
 * Advances a stage's tweens once per call and then removes those that ended. The vector owns them,
 * while each owner's entry links its own tweens and notes which one last began on each property.
 * Ending is only a flag until Sweep, so pointers stay good throughout the pass.
 */
#include "engine/tween/tweener.h"

#include <utility>

#include "engine/scene/time.h"

namespace mg {
namespace {

// Sums of frame times can fall just short: 0.29995 seconds of 0.3 counts as done.
constexpr float kTimeTolerance = 1e-4f;

}  // namespace

Tween& Tweener::Add(Object& owner, Property property, float seconds, std::function<Apply()> begin,
                    bool returnsToStart) {
  Tween& tween = *tweens_.emplace_back(std::make_unique<Tween>());
  tween.owner_ = owner;
  tween.filedUnder_ = &owner;
  Owned& owned = byOwner_[&owner];
  if (owned.first) owned.first->previousOfOwner_ = &tween;
  tween.nextOfOwner_ = std::exchange(owned.first, &tween);
  tween.property_ = property;
  tween.duration_ = seconds;
  tween.begin_ = std::move(begin);
  tween.returnsToStart_ = returnsToStart;
  return tween;
}

void Tweener::StopAll(const Object& owner) {
  const auto owned = byOwner_.find(&owner);
  if (owned == byOwner_.end()) return;
  for (Tween* tween = owned->second.first; tween; tween = tween->nextOfOwner_) {
    // A new object may have the address of a destroyed owner whose tweens are still filed here, so
    // the address alone is not enough.
    if (tween->owner_.Get() == &owner) tween->Stop();
  }
}

void Tweener::Advance() {
  const float gameSeconds = Time::Delta(), realSeconds = Time::RealDelta();
  // The count is fixed first, so tweens added by handlers wait for the next call. They may also
  // move the vector's storage, hence the index.
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
    Tween& tween = *tweens_[i];
    if (!tween.owner_) tween.Stop();
    if (tween.ended_ || tween.held_) continue;
    try {
      Advance(tween, tween.realTime_ ? realSeconds : gameSeconds);
    } catch (...) {
      log::Exception("Tween");
      tween.Stop();
    }
  }
  Sweep();
}

void Tweener::Sweep() {
  for (const auto& tween : tweens_) {
    // Unlinks all of them before any is destroyed, because Forget writes to the neighbours.
    if (tween->ended_) Forget(*tween);
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->ended_; });
}

void Tweener::Forget(Tween& tween) {
  const auto entry = byOwner_.find(tween.filedUnder_);
  Owned& owned = entry->second;
  if (tween.previousOfOwner_) {
    tween.previousOfOwner_->nextOfOwner_ = tween.nextOfOwner_;
  } else {
    owned.first = tween.nextOfOwner_;
  }
  if (tween.nextOfOwner_) tween.nextOfOwner_->previousOfOwner_ = tween.previousOfOwner_;
  for (Tween*& playing : owned.playing) {
    if (playing == &tween) playing = nullptr;
  }
  if (!owned.first) byOwner_.erase(entry);
}

void Tweener::Advance(Tween& tween, float seconds) {
  tween.time_ += seconds;
  if (tween.time_ < 0) return;
  if (!tween.apply_) Begin(tween);

  const bool endless = tween.passes_ == Tween::kForever && tween.duration_ > 0;
  // Wrapping at two passes keeps the time small and the direction of a ping-pong right: with 0.5 a
  // pass, 1.2 becomes 0.2.
  if (endless) tween.time_ = std::fmod(tween.time_, 2 * tween.duration_);
  const int passes = std::max(tween.passes_, 1);
  const bool done = !endless && tween.time_ + kTimeTolerance >= tween.duration_ * passes;
  // The end counts as the full end of the last pass. For a ping-pong of 2, played is 2 and pass is
  // 1, so progress is 0. A zero duration is done at once and never divides.
  const float played = done ? passes : tween.time_ / tween.duration_;
  const int pass = done ? passes - 1 : static_cast<int>(played);
  const float progress = tween.pingPong_ && pass % 2 ? 1 - (played - pass) : played - pass;
  if (!tween.overridden_) tween.apply_(Eased(tween.ease_, progress));

  // The setter may have stopped this very tween, which then must not complete.
  if (!done || tween.ended_) return;
  tween.ended_ = true;
  if (tween.next_) tween.next_->held_ = false;
  tween.completed_();
}

void Tweener::Begin(Tween& tween) {
  if (tween.property_ == Property::None) {
    tween.apply_ = tween.begin_();
    return;
  }
  // The entry lasts as long as its tweens do, so `at` finds it.
  Tween*& playing = byOwner_.at(tween.filedUnder_).playing[static_cast<size_t>(tween.property_)];
  if (Tween* other = playing; other && other->apply_ && !other->ended_ && !other->overridden_ &&
                              other->owner_.Get() == tween.owner_.Get()) {
    // A punch that is cut short must not leave its swing in the value.
    if (other->returnsToStart_) other->apply_(1);
    other->overridden_ = true;
    // It would never complete by itself and would be advanced for nothing.
    if (other->passes_ == Tween::kForever) other->Stop();
  }
  // Must follow the reset above, or it would read the swing as its start.
  tween.apply_ = tween.begin_();
  playing = &tween;
}

}  // namespace mg
