// Plays named states, each a clip, and moves between them when asked, on a trigger, on a condition over
// its parameters, or when a state ends. Each layer has a current state of its own, and begins with its
// first state whenever the animator is shown.
//
//   animator.AddState("Appear").Then("Idle").Key(card, Track::Alpha, {{0, 0}, {0.2f, 1}});
//   animator.AddState("Idle").Loop().Key(card, Track::Y, {{0, 0}, {1, -8}, {2, 0}});
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/anim/clip.h"

namespace mg {

class Animator;

// Code that rides on a state.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateUpdate(Animator&) {}
};

class AnimatorState : public Clip {
 public:
  using Condition = std::function<bool(const Animator&)>;

  AnimatorState(std::string name, size_t layer) : name(std::move(name)), layer(layer) {}

  AnimatorState& Loop();
  AnimatorState& Tagged(std::string newTag);
  // The state that follows when this one has played.
  AnimatorState& Then(std::string state);
  // This state is entered, from any other, when the trigger is set.
  AnimatorState& OnTrigger(std::string trigger);
  // Leaves for `state` as soon as the condition holds.
  AnimatorState& LeaveWhen(Condition condition, std::string state);
  AnimatorState& OnEnter(std::function<void()> action);
  AnimatorState& With(std::unique_ptr<StateBehaviour> behaviour);

  const std::string name;
  const size_t layer;
  std::string tag;

 private:
  friend class Animator;

  bool loops_ = false;
  std::string next_;
  std::string trigger_;
  std::vector<std::pair<Condition, std::string>> exits_;
  std::function<void()> onEnter_;
  std::vector<std::unique_ptr<StateBehaviour>> behaviours_;
};

class Animator : public Component {
 public:
  bool realTime = false;
  float speed = 1;

  AnimatorState& AddState(std::string name, size_t layer = 0);
  bool HasState(std::string_view name) const { return Find(name) != nullptr; }
  // Starts the state from its beginning, at once. An unknown name is logged as an error.
  void Play(std::string_view name);
  // The same from a point of it, 0 to 1.
  void Play(std::string_view name, float normalizedTime);

  size_t LayerCount() const { return layers_.size(); }
  // Null before the layer has played anything.
  const AnimatorState* Current(size_t layer = 0) const;
  bool IsPlaying(std::string_view name) const;
  float CurrentLength(size_t layer = 0) const;

  // A trigger stays set until a state takes it, in the next update.
  void SetTrigger(std::string name) { triggers_.insert(std::move(name)); }
  void ResetTriggers() { triggers_.clear(); }
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Layer {
    AnimatorState* state = nullptr;
    float time = 0;
    bool resting = false;  // A state that has played to its end leaves its nodes to others.
  };

  AnimatorState* Find(std::string_view name) const;
  void Enter(AnimatorState& state);
  void TakeTriggers();
  void Advance(Layer& layer, float seconds);

  std::vector<std::unique_ptr<AnimatorState>> states_;
  std::vector<Layer> layers_;
  std::set<std::string> triggers_;
  std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace mg
