/*
 * Drives the view through two values: the position of the node that the camera follows, and the
 * camera's orthographicSize. Glides and drags write the position without checking it, and
 * CameraDragPan's LateUpdate brings it back within bounds for the current zoom. Pinch, wheel and
 * EaseTo set a target size, which Update lets the lens approach. Awake has to record the starting
 * size first, as the size bounds are shares of it.
 */
#include "meta/decoration/restaurant_camera.h"

#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace mg {
namespace {

// Keeps `centre` where a view of half-size `half` stays within `bounds`, and within `limits`.
float ClampAxis(float centre, float half, float low, float high, float limitLow, float limitHigh) {
  const float from = low + half, to = high - half;
  // In bounds 0 to 1000 a half of 300 lets the centre go from 300 to 700; a half of 600 fits
  // nowhere, so the middle, 500, is taken, as std::clamp needs its bounds in order.
  const float fitted = from <= to ? std::clamp(centre, from, to) : (low + high) / 2;
  return std::clamp(fitted, limitLow, limitHigh);
}

}  // namespace

Vec2 CameraFurnitureFocus::WorldPointOf(const Node& target) const {
  return camera->world->WorldToLocal(target.WorldPosition());
}

Vec2 CameraFurnitureFocus::FocusPoint() const { return camera->follow->position; }

void CameraFurnitureFocus::FocusImmediately(const Node& target) {
  tween::StopAll(*camera->follow);
  camera->follow->position = WorldPointOf(target);
}

float CameraFurnitureFocus::Focus(const Node& target) { return FocusPosition(WorldPointOf(target)); }

float CameraFurnitureFocus::FocusAbove(const Node& target, float lift) {
  // Aiming below the target raises it in the view: a lift of 300 at zoom 2 aims 150 world pixels
  // lower.
  return FocusPosition(WorldPointOf(target) + Vec2(0, lift / camera->Zoom()));
}

float CameraFurnitureFocus::FocusPosition(Vec2 point) {
  log::Info("FocusPosition ({}, {})", point.x, point.y);
  Node& focus = *camera->follow;
  const float seconds = std::min(glm::distance(focus.position, point) / speed, 1.f);
  tween::StopAll(focus);
  if (seconds > 0) {
    tween::Move(focus, point, seconds);
  } else {
    focus.position = point;
  }
  return seconds;
}

void VirtualCameraPinchScale::Awake() {
  if (!virtualCamera) virtualCamera = node().Get<Camera>();
  originCameraSize = targetCameraSize = virtualCamera->orthographicSize;
}

void VirtualCameraPinchScale::Update() {
  Input& input = Stage::Current().GetInput();
  const int fingers = input.FingerCount(node());
  const float scale = input.PinchScale(node());
  float& lens = virtualCamera->orthographicSize;
  if (fingers == 2 && scale != 1) {
    Pinch(scale);
    lens += (targetCameraSize - lens) * 0.25f;
  } else {
    if (fingers != 2 && lastFingerCount == 2) Settle();
    // The share of the gap closed per frame grows with the time since timeStamp, and after 1 /
    // damping seconds the lens rests.
    const float step = damping * static_cast<float>(Time::Now() - timeStamp);
    if (step < 1) lens += (targetCameraSize - lens) * std::clamp(step, 0.f, 1.f);
  }
  lastFingerCount = fingers;
}

void VirtualCameraPinchScale::OnWheel(float notches) {
  Pinch(std::pow(kWheelStep, notches));
  Settle();
}

void VirtualCameraPinchScale::EaseTo(float size) {
  targetCameraSize = size;
  Settle();
}

void VirtualCameraPinchScale::SetSize(float size) {
  EaseTo(size);
  // Takes the clamped target, not `size`, so that no easing is left over.
  virtualCamera->orthographicSize = targetCameraSize;
}

void VirtualCameraPinchScale::Pinch(float scale) {
  // Builds on the target, not on the lagging lens, so that quick steps add up. With a starting
  // size of 10 the target can reach 5 to 17.5, and Settle brings 17.5 back to 14.
  targetCameraSize = std::clamp(targetCameraSize * std::pow(scale, sensitivity), kPinchMin * originCameraSize,
                                kPinchMax * originCameraSize);
  timeStamp = static_cast<float>(Time::Now());
}

void VirtualCameraPinchScale::Settle() {
  timeStamp = static_cast<float>(Time::Now());
  targetCameraSize = std::clamp(targetCameraSize, kRestMin * originCameraSize, kRestMax * originCameraSize);
}

bool CameraDragPan::WantsDrag(const PointerEvent&) {
  return !dragging_ && Stage::Current().GetInput().FingerCount(node()) == 1;
}

void CameraDragPan::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  finger_ = event.finger;
  tween::StopAll(*camera->follow);
}

void CameraDragPan::OnDrag(const PointerEvent& event) {
  // A second finger makes it a pinch, which does not pan.
  if (event.finger != finger_ || Stage::Current().GetInput().FingerCount(node()) != 1) return;
  // Dividing by the zoom keeps the ground under the finger.
  camera->follow->position -= event.delta / camera->Zoom();
}

void CameraDragPan::OnEndDrag(const PointerEvent& event) {
  if (event.finger == finger_) dragging_ = false;
}

void CameraDragPan::OnWheel(float notches) {
  if (pinch) pinch->OnWheel(notches);
}

void CameraDragPan::LateUpdate() {
  Node& focus = *camera->follow;
  const Vec2 half = node().Size() / (2 * camera->Zoom());
  focus.position = {ClampAxis(focus.position.x, half.x, cameraBounds.min.x, cameraBounds.max.x,
                              focusBounds.min.x, focusBounds.max.x),
                    ClampAxis(focus.position.y, half.y, cameraBounds.min.y, cameraBounds.max.y,
                              focusBounds.min.y, focusBounds.max.y)};
}

}  // namespace mg
