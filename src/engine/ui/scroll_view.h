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

}  // namespace mg
