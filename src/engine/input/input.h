// Turns the raw events of fingers, the wheel and the keyboard into calls of the handlers in pointer.h.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace mg {

class Input {
 public:
  // ---- From the platform, in screen pixels. Each is handled at once.
  void Down(Vec2 pixel, int finger = 0);
  void Move(Vec2 pixel, int finger = 0);
  void Up(int finger = 0);
  void Wheel(Vec2 pixel, float notches);
  void Type(std::string_view utf8);
  void Press(KeyCode key);
  // Lifts every finger without a click or a drop.
  void ReleaseAll();
  void EndFrame();

  // ---- For components.
  // The fingers that are down and were pressed on `area` or something inside it.
  int FingerCount(const Node& area) const;
  // With two such fingers: their distance a frame ago over their distance now. Otherwise 1.
  float PinchScale(const Node& area) const;
  // The component, an IKeyboardHandler, that typing goes to. A press elsewhere clears it.
  Ref<Component> keyboardFocus;
  // The keys pressed while nothing has the keyboard.
  Signal<KeyCode> keyPressed;
  // When false, a finger that comes down while another is down is ignored.
  bool multiTouchEnabled = true;

 private:
  struct Finger {
    PointerEvent event;
    Vec2 framePosition{0};  // At the end of the last frame.
    Ref<Node> hit, pressed, clickable;
    std::vector<Ref<Node>> hovered;
    bool dragging = false;
  };

  Finger* Find(int finger);
  void BeginDrag(Finger& finger);
  void Release(int id, bool cancelled);
  static void Hover(Finger& finger, Node* hit);

  std::deque<Finger> fingers_;
};

}  // namespace mg
