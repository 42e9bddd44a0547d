// A state machine whose states are the children of its node: exactly one is active at a time, and a state
// hears of being entered and left through OnEnable and OnDisable.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace mg {

class StateMachine : public Component {
 public:
  // Entered at Start unless a state has been entered by then. Empty means the first child.
  std::string defaultState;

  // Adds a hidden child that covers the machine's node.
  Node& AddState(std::string name);

  // Each gives the state entered, or null (and changes nothing) when there is no such state.
  Node* ChangeState(std::string_view name);
  Node* ChangeState(size_t index);
  Node* ChangeState(Node& state);
  Node* Next();
  void Exit();
  Node* CurrentState() const { return current_; }

  void Start() override;

 private:
  Ref<Node> current_;
};

// The base of a component on a state's node.
class State : public Component {
 public:
  StateMachine& Machine() const { return *Ref(node().Parent()->Get<StateMachine>()); }
  void Next() { Machine().Next(); }
  void ChangeState(std::string_view name) { Machine().ChangeState(name); }
};

}  // namespace mg
