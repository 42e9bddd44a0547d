/*
 * Scrolls by writing the content's position as minus the offset. During a drag OnDrag moves the
 * content and Update only measures its speed; after release Update coasts on that speed and draws
 * the content back within its ends. SetOffset, which the wheel, ScrollTo and the hints use, clamps
 * at once and stops the coasting.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/time.h"

namespace mg {
namespace {

constexpr float kStretch = 0.35f;  // How much of a drag past the end is followed.
constexpr float kFriction = 4;     // These three are rates per second.
constexpr float kSpringBack = 14;
constexpr float kVelocityFollow = 20;
constexpr float kRestSpeed = 15;  // Pixels per second.
constexpr float kWheelStep = 140;

}  // namespace

float ScrollView::MaxOffset() const { return std::max(0.f, content->Size()[axis_] - node().Size()[axis_]); }

void ScrollView::SetOffset(float offset) {
  content->position[axis_] = -std::clamp(offset, 0.f, MaxOffset());
  velocity_ = 0;
}

void ScrollView::ScrollTo(const Node& target, float where) {
  node().Arrange();
  // Worked out below the content, so that it also holds while a popup is still growing from nothing.
  Vec2 point = target.LocalRect().At(Vec2(where));
  // Carries the point up parent by parent until it is in the content's coordinates.
  for (const Node* step = &target; step != content && step->Parent(); step = step->Parent()) {
    point = step->TransformIn(step->Parent()->LocalRect())(point);
  }
  // With a view of 400, a point at 900 and `where` 0.5, the offset is 700.
  SetOffset(point[axis_] - node().Size()[axis_] * where);
}

void ScrollView::Update() {
  const float seconds = Time::RealDelta(), offset = Offset();
  if (seconds <= 0) return;
  if (dragging_) {
    // A finger held still measures 0, so the speed fades before release and the content is not
    // flung.
    const float speed = (offset - std::exchange(lastOffset_, offset)) / seconds;
    velocity_ = std::lerp(velocity_, speed, std::min(1.f, kVelocityFollow * seconds));
    return;
  }
  const float beyond = offset - std::clamp(offset, 0.f, MaxOffset());
  // The exponential makes slowing independent of the frame rate. Past an end it is 28 per second
  // instead of 4.
  velocity_ *= std::exp(-(beyond == 0 ? kFriction : 2 * kSpringBack) * seconds);
  if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
  // The last pixel is taken in one step, as the exponential alone would only come ever nearer.
  const float pull = std::abs(beyond) < 1 ? beyond : beyond * (1 - std::exp(-kSpringBack * seconds));
  content->position[axis_] = -(offset + velocity_ * seconds - pull);
}

bool ScrollView::WantsDrag(const PointerEvent& event) {
  const Vec2 travel = glm::abs(event.position - event.pressPosition);
  return travel[axis_] >= travel[1 - axis_];
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  velocity_ = 0;
  lastOffset_ = Offset();
  // Offset plus finger position stays constant while dragging, so the held point follows the
  // finger.
  grip_ = Offset() + Along(event);
  dragBegan();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float wanted = grip_ - Along(event);
  // With a maximum of 100, a wanted 200 shows as 135.
  content->position[axis_] = -std::lerp(std::clamp(wanted, 0.f, MaxOffset()), wanted, kStretch);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
  dragEnded();
}

void ScrollView::OnWheel(float notches) { SetOffset(Offset() - notches * kWheelStep); }

void ScrollHints::Page(int direction) {
  if (scroll) scroll->SetOffset(scroll->Offset() + static_cast<float>(direction) * scroll->Length());
}

void ScrollHints::LateUpdate() {
  // Half a pixel either way is no more to see.
  constexpr float kSlack = 0.5f;
  if (!scroll) return;
  if (before) before->SetActive(scroll->Offset() > kSlack);
  if (after) after->SetActive(scroll->Offset() < scroll->MaxOffset() - kSlack);
}

}  // namespace mg
