// The game's window and the SDL renderer that draws into it.
#pragma once

#include "engine/base/geometry.h"
#include "platform/desktop/sdl.h"

namespace mg {

struct Sprite;

class Window {
 public:
  // A resizable portrait window that fits the display. Throws StartError when there is no display.
  static Window Open(const char* title);
  // Never shown and needs no display: for screenshots.
  static Window Offscreen();

  SDL_Renderer* Output() const { return renderer_.get(); }
  Vec2 PixelSize() const;
  void SetPixelSize(Vec2 pixels);
  // Pointer events count in window points, which on a dense display span several pixels.
  Vec2 PixelsPerPoint() const;
  int RefreshRate() const;
  void SetIcon(const Sprite& icon);

 private:
  Window(const char* videoDrivers, const char* title, bool shown);

  SdlSubsystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace mg
