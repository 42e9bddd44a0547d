// Turns SDL's mouse, touch and keyboard events into the engine's. The left mouse button is a finger.
#pragma once

#include <map>

#include "platform/desktop/window.h"

namespace mg {

class Input;

class DesktopInput {
 public:
  DesktopInput(const Window& window, Input& input) : window_(window), input_(input) {}

  void Handle(const SDL_Event& event);
  // Asks the system for text only while a field wants it, so that no input method pops up over the game.
  void FollowKeyboardFocus();

 private:
  Vec2 Pixel(int x, int y) const { return Vec2(x, y) * window_.PixelsPerPoint(); }
  void HandleMouseButton(const SDL_MouseButtonEvent& button);
  void HandleTouch(const SDL_TouchFingerEvent& touch);
  void HandleKey(SDL_Keycode key);

  const Window& window_;
  Input& input_;
  std::map<SDL_FingerID, int> fingers_;
  int touchesBegun_ = 0;
};

}  // namespace mg
