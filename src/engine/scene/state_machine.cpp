/*
 * Makes one child of the node active at a time: switches by name, by index, by Next and at Start
 * go through ChangeState(Node&), which leaves the old state before it enables the new one.
 */
#include "engine/scene/state_machine.h"

namespace mg {

Node& StateMachine::AddState(std::string name) {
  return node().AddChild(std::move(name)).Fill().SetActive(false);
}

Node* StateMachine::ChangeState(std::string_view name) {
  for (Node* state : node().Children()) {
    if (state->name == name) return ChangeState(*state);
  }
  return nullptr;
}

Node* StateMachine::ChangeState(size_t index) {
  return index < node().ChildCount() ? ChangeState(node().Child(index)) : nullptr;
}

Node* StateMachine::ChangeState(Node& state) {
  if (current_ == &state && state.IsActive()) return &state;
  Exit();
  // Set before the activation, so that code run by it already finds this state as the current one.
  current_ = state;
  state.SetActive(true);
  return &state;
}

// After the last child the index is out of range, so this gives null and the machine stays where
// it is.
Node* StateMachine::Next() { return ChangeState(current_ ? current_->SiblingIndex() + 1 : 0); }

void StateMachine::Exit() {
  // Leaving a state may itself enter another.
  while (const Ref<Node> left = std::exchange(current_, nullptr)) left->SetActive(false);
}

void StateMachine::Start() {
  if (current_) return;
  if (defaultState.empty()) {
    Next();
  } else {
    ChangeState(defaultState);
  }
}

}  // namespace mg
