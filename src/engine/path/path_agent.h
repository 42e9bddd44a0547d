// Walks its node across a WalkGrid towards a target node, in game time. It plans anew whenever the target
// moves, the grid is replaced, or someone else moves the node. The grid is in the coordinates of the node's
// `position`.
#pragma once

#include <memory>

#include "engine/path/walk_grid.h"
#include "engine/scene/node.h"

namespace mg {

class PathAgent : public Component {
 public:
  std::shared_ptr<const WalkGrid> grid;
  Ref<Node> target;
  bool canMove = true;
  float speed = 1.5f * kUnit;  // Pixels a second.

  // Of the last step, in pixels a second; exactly zero when standing.
  Vec2 Velocity() const { return velocity_; }
  // It stands at the present target, or as near to it as it can get.
  bool HasArrived() const { return grid && target && IsPlanCurrent() && next_ == corners_.size(); }

  void Update() override;

 private:
  Vec2 Destination() const;
  bool IsPlanCurrent() const;
  void Plan();
  void Walk(float distance);

  std::shared_ptr<const WalkGrid> plannedOn_;
  Vec2 plannedTo_{0};
  Vec2 reached_{0};
  std::vector<Vec2> corners_;
  size_t next_ = 0;
  Vec2 velocity_{0};
};

}  // namespace mg
