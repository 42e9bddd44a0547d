// Scrolls a content node behind its own node by drag or wheel, with inertia and a soft pull at the ends.
#pragma once

#include "engine/base/signal.h"
#include "engine/input/pointer.h"
#include "engine/ui/layout.h"

namespace mg {

class ScrollView : public Component, public IDragHandler, public IWheelHandler {
 public:
  explicit ScrollView(Axis axis) : axis_(static_cast<int>(axis)) {}

  // A child whose anchor and pivot lie on the leading edge, so that its position is minus the offset.
  Ref<Node> content;
  Signal<> dragBegan, dragEnded;

  float Offset() const { return -content->position[axis_]; }
  float MaxOffset() const;
  float Length() const { return node().Size()[axis_]; }  // Of the view along its axis.
  void SetOffset(float offset);
  // Lays the content out and brings a node in it to the leading edge (0), the middle (0.5) or the far edge.
  void ScrollTo(const Node& target, float where = 0);

  void Update() override;
  bool WantsDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;
  void OnDisable() override { dragging_ = false; }

 private:
  float Along(const PointerEvent& event) const { return node().WorldToLocal(event.position)[axis_]; }

  int axis_;
  bool dragging_ = false;
  float grip_ = 0;  // The point of the content that the finger holds.
  float lastOffset_ = 0;
  float velocity_ = 0;
};

// Shows a mark at each end of a scroll view while there is more to see beyond that end, so that a list cut by
// its frame reads as one that scrolls. `Page` moves a view's length that way.
class ScrollHints : public Component {
 public:
  Ref<ScrollView> scroll;
  Ref<Node> before, after;

  void Page(int direction);
  void LateUpdate() override;
};

}  // namespace mg
