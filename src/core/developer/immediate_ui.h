// Runs a Dear ImGui pass each frame, in screen pixels, and draws its lists through the game's own renderer.
#pragma once

#include <functional>
#include <memory>

#include "engine/draw/graphic.h"
#include "engine/input/pointer.h"

struct ImGuiContext;

namespace mg {

class ImmediateUi : public Graphic, public IPressHandler, public IDragHandler, public IWheelHandler {
 public:
  static constexpr float kFontPixels = 26;

  // `pass` makes the ImGui calls and gives the part of the screen that should catch the pointer.
  explicit ImmediateUi(std::function<Rect()> pass);

  void Draw(Painter& painter) override;

 private:
  void Awake() override;
  void LateUpdate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { down_ = false; }
  void OnBeginDrag(const PointerEvent&) override {}
  void OnDrag(const PointerEvent& event) override { pointer_ = event.position; }
  void OnEndDrag(const PointerEvent&) override {}
  void OnWheel(float notches) override { wheel_ += notches; }

  std::function<Rect()> pass_;
  std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context_;
  Texture font_;
  Rect catches_;
  Vec2 pointer_{0};
  float wheel_ = 0;
  bool down_ = false;
  bool pressedSinceLastPass_ = false;
};

}  // namespace mg
