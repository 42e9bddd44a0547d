// The restaurant's camera rig. The camera keeps a focus point of the world in the middle of the view: the
// player drags to move it and pinches (or turns the mouse wheel) to zoom, and the game moves it to a piece of
// furniture. The view never leaves the ground that the layout draws.
#pragma once

#include "engine/draw/camera.h"
#include "engine/input/pointer.h"

namespace mg {

// Moves the camera's focus to a piece of furniture or a point, at once or in a short glide.
class CameraFurnitureFocus : public Singleton<CameraFurnitureFocus> {
 public:
  Ref<Camera> camera;
  float speed = 15 * kUnit;  // World pixels a second; no glide lasts more than a second.

  void FocusImmediately(const Node& target);
  // Answers how many seconds the glide takes.
  float Focus(const Node& target);
  float FocusPosition(Vec2 point);
  // The same with the target `lift` stage pixels above the middle of the view, to stand clear of a panel.
  float FocusAbove(const Node& target, float lift);
  Vec2 FocusPoint() const;

 private:
  Vec2 WorldPointOf(const Node& target) const;
};

// Pinch zoom of the camera's size, held within bounds around the size it starts with and eased back into
// narrower bounds once the pinch ends. A turn of the mouse wheel is a short pinch.
class VirtualCameraPinchScale : public Component {
 public:
  static constexpr float kPinchMin = 0.5f, kPinchMax = 1.75f;  // Of the size it starts with.
  static constexpr float kRestMin = 0.6f, kRestMax = 1.4f;
  static constexpr float kWheelStep = 0.9f;  // The pinch scale of one notch away from the player.

  Ref<Camera> virtualCamera;
  float sensitivity = 1;
  float damping = 1;  // Per second, of the easing after a pinch.
  float originCameraSize = 10;
  float targetCameraSize = 10;
  float timeStamp = 0;
  int lastFingerCount = 0;

  // One notch zooms as a pinch of kWheelStep does, and settles at once.
  void OnWheel(float notches);
  // Eases the lens to that size, held within the resting bounds, as after a pinch.
  void EaseTo(float size);
  // The same at once.
  void SetSize(float size);

  void Awake() override;
  void Update() override;

 private:
  void Pinch(float scale);
  void Settle();
};

// Drags of one finger move the focus; the wheel goes to the pinch. It also keeps the view within bounds.
class CameraDragPan : public Component, public IDragHandler, public IWheelHandler {
 public:
  Ref<Camera> camera;
  Ref<VirtualCameraPinchScale> pinch;
  Rect cameraBounds;  // What the view may show, in world pixels.
  Rect focusBounds;   // Where its middle may go.

  bool IsDragging() const { return dragging_; }

  bool WantsDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;
  void LateUpdate() override;

 private:
  bool dragging_ = false;
  int finger_ = 0;
};

}  // namespace mg
