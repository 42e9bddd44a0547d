// What a component implements to hear the pointer and the keyboard. An event starts at the node that is hit
// and goes to the nearest node, from there upwards, that has an enabled handler of its kind.
#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace mg {

class Node;

// One finger, or the mouse. Positions are on the stage.
struct PointerEvent {
  int finger = 0;
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};      // Since the last event.
  Ref<Node> dragged;  // The node whose drag handler has this finger.
};

class PointerHandler {
 protected:
  ~PointerHandler() = default;
};

class IPressHandler : public PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  // Also when another node takes the finger for a drag.
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IClickHandler : public PointerHandler {
 public:
  // Pressed and released on this node with no drag between.
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Unlike the others, these reach every node above the one that is hit. A lifted finger exits last of all.
class IHoverHandler : public PointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IDragHandler : public PointerHandler {
 public:
  // False passes the drag on to a handler further up, if there is one that wants it.
  virtual bool WantsDrag(const PointerEvent&) { return true; }
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class IDropHandler : public PointerHandler {
 public:
  // A drag was released here. Arrives before its OnEndDrag.
  virtual void OnDrop(const PointerEvent& event) = 0;
};

class IWheelHandler : public PointerHandler {
 public:
  // Positive notches turn away from the player.
  virtual void OnWheel(float notches) = 0;
};

enum class KeyCode { Backspace, Enter, Menu };

class IKeyboardHandler {
 public:
  virtual void OnText(std::string_view utf8) = 0;
  virtual void OnKey(KeyCode key) = 0;

 protected:
  ~IKeyboardHandler() = default;
};

}  // namespace mg
