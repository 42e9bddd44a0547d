/*
 * Runs a state machine for each layer. The builder calls fill in the states; after that Play, the
 * triggers, the exits and the end of a clip lead to Enter, which makes a state current in its own
 * layer and writes its first pose. Update takes the triggers first, then moves each layer's time
 * on and samples its clip. States are found by name, and the first one added wins where names
 * repeat.
 */
#include "engine/anim/animator.h"

#include "engine/scene/time.h"

namespace mg {

AnimatorState& AnimatorState::Loop() {
  loops_ = true;
  return *this;
}

AnimatorState& AnimatorState::Tagged(std::string newTag) {
  tag = std::move(newTag);
  return *this;
}

AnimatorState& AnimatorState::Then(std::string state) {
  next_ = std::move(state);
  return *this;
}

AnimatorState& AnimatorState::OnTrigger(std::string trigger) {
  trigger_ = std::move(trigger);
  return *this;
}

// Exits add up and are tested in the order they were added, while Then and OnTrigger keep only
// their last value.
AnimatorState& AnimatorState::LeaveWhen(Condition condition, std::string state) {
  exits_.emplace_back(std::move(condition), std::move(state));
  return *this;
}

AnimatorState& AnimatorState::OnEnter(std::function<void()> action) {
  onEnter_ = std::move(action);
  return *this;
}

AnimatorState& AnimatorState::With(std::unique_ptr<StateBehaviour> behaviour) {
  behaviours_.push_back(std::move(behaviour));
  return *this;
}

AnimatorState& Animator::AddState(std::string name, size_t layer) {
  layers_.resize(std::max(layers_.size(), layer + 1));
  // Held by pointer, so that the reference returned here and each layer's `state` stay valid as
  // the list grows.
  return *states_.emplace_back(std::make_unique<AnimatorState>(std::move(name), layer));
}

void Animator::Play(std::string_view name) {
  if (AnimatorState* state = Find(name)) {
    Enter(*state);
  } else {
    log::Error("The animator of \"{}\" has no state \"{}\"", node().name, name);
  }
}

void Animator::Play(std::string_view name, float normalizedTime) {
  Play(name);
  if (const AnimatorState* state = Find(name)) {
    layers_[state->layer].time = normalizedTime * state->Length();
    state->Sample(layers_[state->layer].time);
  }
}

const AnimatorState* Animator::Current(size_t layer) const {
  return layer < layers_.size() ? layers_[layer].state : nullptr;
}

bool Animator::IsPlaying(std::string_view name) const {
  return std::ranges::any_of(layers_,
                             [=](const Layer& layer) { return layer.state && layer.state->name == name; });
}

float Animator::CurrentLength(size_t layer) const { return Current(layer) ? Current(layer)->Length() : 0; }

void Animator::SetFloat(std::string_view name, float value) {
  auto found = parameters_.find(name);
  if (found == parameters_.end()) found = parameters_.emplace(name, 0).first;
  found->second = value;
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

void Animator::OnEnable() {
  for (const auto& state : states_) {
    // The first state added to a layer fills it, and the later ones find it taken.
    if (!layers_[state->layer].state) Enter(*state);
  }
}

void Animator::OnDisable() {
  // Switched off, it goes on later from where it stood; hidden, it starts again.
  if (!node().IsShown()) std::ranges::fill(layers_, Layer{});
}

void Animator::Update() {
  if (!triggers_.empty()) TakeTriggers();
  const float seconds = Time::Delta(realTime) * speed;
  for (Layer& layer : layers_) {
    if (layer.state) Advance(layer, seconds);
  }
}

AnimatorState* Animator::Find(std::string_view name) const {
  const auto found = std::ranges::find_if(states_, [=](const auto& state) { return state->name == name; });
  return found == states_.end() ? nullptr : found->get();
}

void Animator::Enter(AnimatorState& state) {
  layers_[state.layer] = {&state};
  state.Sample(0);
  if (state.onEnter_) state.onEnter_();
  for (const auto& behaviour : state.behaviours_) behaviour->OnStateEnter(*this);
}

void Animator::TakeTriggers() {
  for (const auto& state : states_) {
    // Erasing gives the trigger to the first state that waits for it.
    if (triggers_.erase(state->trigger_)) Enter(*state);
  }
}

void Animator::Advance(Layer& layer, float seconds) {
  const AnimatorState& state = *layer.state;
  const float length = state.Length();
  layer.time += seconds;
  // At 2.2 seconds a loop of 2 goes on from 0.2, so it never rests and never reaches `next_`.
  if (state.loops_ && length > 0) layer.time = std::fmod(layer.time, length);
  if (!layer.resting) state.Sample(layer.time);
  // Set after sampling, so that the last pose is written once before the state lets go of its
  // nodes.
  layer.resting = layer.time >= length;

  for (const auto& behaviour : state.behaviours_) behaviour->OnStateUpdate(*this);
  // A behaviour may have played another state, and then the exits of the old one no longer count.
  if (layer.state != &state) return;
  for (const auto& [condition, target] : state.exits_) {
    if (condition(*this)) return Play(target);
  }
  // Time beyond the end is dropped: the next state begins at 0.
  if (layer.resting && !state.next_.empty()) Play(state.next_);
}

}  // namespace mg
