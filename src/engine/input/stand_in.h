// For a component that takes the touches meant for a node it lies on but is not a child of, as an item does
// for its board cell. The driver then counts that node as reached.
#pragma once

namespace mg {

class Node;

class IStandIn {
 public:
  virtual const Node* StandsInFor() const = 0;

 protected:
  ~IStandIn() = default;
};

}  // namespace mg
