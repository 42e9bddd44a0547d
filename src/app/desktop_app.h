// The game in a desktop window. Minimising the window pauses it; closing it, or a signal to end, saves and
// quits.
#pragma once

#include "app/game.h"
#include "engine/draw/draw_list.h"
#include "platform/desktop/renderer.h"

namespace mg {

class DesktopInput;

class DesktopApp {
 public:
  // Throws StartError.
  explicit DesktopApp(HostOptions options);

  void Run();

 private:
  void HandleEvents(DesktopInput& input);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void SetPaused(bool paused);
  void RunFrame(double seconds);

  // First, so that no window flashes up for a game that cannot start.
  Game game_;
  Window window_ = Window::Open("Marigold");
  Renderer renderer_{window_};
  DrawList drawList_;
};

}  // namespace mg
