/*
 * Moves a node along a planned list of corners, a frame's distance at a time. Update plans again
 * when the plan is out of date, lets Walk advance `reached_`, then copies that to the node.
 */
#include "engine/path/path_agent.h"

#include "engine/scene/time.h"

namespace mg {
namespace {

// A target that moves less, as one does by rounding under a moving camera, is not worth a new plan.
constexpr float kReplanDistance = 1;

}  // namespace

void PathAgent::Update() {
  // Cleared first, so that each early return below reports standing still.
  velocity_ = Vec2(0);
  const float seconds = Time::Delta();
  if (!canMove || !grid || !target || seconds <= 0) return;
  if (!IsPlanCurrent()) Plan();
  Walk(speed * seconds);
  velocity_ = (reached_ - node().position) / seconds;
  node().position = reached_;
}

Vec2 PathAgent::Destination() const {
  const Node* ground = node().Parent();
  return target->Parent() == ground ? target->position : ground->WorldToLocal(target->WorldPosition());
}

bool PathAgent::IsPlanCurrent() const {
  // Update leaves the node exactly at `reached_`, so any difference means something else moved it.
  // The target is compared with where the plan led, not with the last frame, so slow drift adds
  // up: at 0.3 pixels a frame the fourth frame replans.
  return plannedOn_ == grid && node().position == reached_ &&
         glm::distance(Destination(), plannedTo_) < kReplanDistance;
}

void PathAgent::Plan() {
  plannedOn_ = grid;
  plannedTo_ = Destination();
  reached_ = node().position;
  corners_ = grid->FindPath(reached_, plannedTo_);
  next_ = 0;
}

void PathAgent::Walk(float distance) {
  for (; next_ < corners_.size(); ++next_) {
    const float gap = glm::distance(reached_, corners_[next_]);
    if (gap > distance) {
      reached_ = glm::mix(reached_, corners_[next_], distance / gap);
      return;
    }
    reached_ = corners_[next_];
    // What is left carries past the corner: with 10 to go and a corner 4 away, 6 remain for the
    // next stretch.
    distance -= gap;
  }
}

}  // namespace mg
