/*
 * Translates SDL events into calls on the engine's Input, with positions in window pixels. Handle
 * sorts the events by type; the mouse acts as one finger with a fixed number, while each touch
 * gets a number of its own that lasts from its press to its release. FollowKeyboardFocus works
 * apart from the events and compares the focus with SDL's state.
 */
#include "platform/desktop/desktop_input.h"

#include "engine/input/input.h"

namespace mg {
namespace {

// Touches are numbered from 1.
constexpr int kMouseFinger = 0;

}  // namespace

void DesktopInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleMouseButton(event.button);
    case SDL_MOUSEMOTION:
      // Motion counts only while the left button is held, as a finger that is not down cannot
      // move.
      if (event.motion.state & SDL_BUTTON_LMASK)
        input_.Move(Pixel(event.motion.x, event.motion.y), kMouseFinger);
      return;
    case SDL_MOUSEWHEEL:
      return input_.Wheel(Pixel(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleTouch(event.tfinger);
    case SDL_TEXTINPUT:
      return input_.Type(event.text.text);
    case SDL_KEYDOWN:
      return HandleKey(event.key.keysym.sym);
  }
}

void DesktopInput::FollowKeyboardFocus() {
  const bool wanted = input_.keyboardFocus != nullptr;
  // SDL is called only when its state differs from the wanted one, so this may run as often as one
  // likes.
  if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DesktopInput::HandleMouseButton(const SDL_MouseButtonEvent& button) {
  if (button.button != SDL_BUTTON_LEFT) return;
  if (button.state == SDL_PRESSED) {
    input_.Down(Pixel(button.x, button.y), kMouseFinger);
  } else {
    input_.Up(kMouseFinger);
  }
}

void DesktopInput::HandleTouch(const SDL_TouchFingerEvent& touch) {
  // A touchpad reports its fingers too, but it moves the mouse.
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives touches as fractions of the window: 0.5 across a window 1080 pixels wide is pixel
  // 540.
  const Vec2 pixel = Vec2(touch.x, touch.y) * window_.PixelSize();
  // The count rises before use, so the first touch is 1 and none takes the mouse's number.
  if (touch.type == SDL_FINGERDOWN) return input_.Down(pixel, fingers_[touch.fingerId] = ++touchesBegun_);

  const auto finger = fingers_.find(touch.fingerId);
  // A finger whose press was not recorded is ignored.
  if (finger == fingers_.end()) return;
  if (touch.type == SDL_FINGERMOTION) return input_.Move(pixel, finger->second);
  input_.Up(finger->second);
  fingers_.erase(finger);
}

void DesktopInput::HandleKey(SDL_Keycode key) {
  if (key == SDLK_BACKSPACE) input_.Press(KeyCode::Backspace);
  if (key == SDLK_APPLICATION || key == SDLK_MENU) input_.Press(KeyCode::Menu);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input_.Press(KeyCode::Enter);
}

}  // namespace mg
