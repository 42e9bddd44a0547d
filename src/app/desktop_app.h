// The game in a desktop window. Minimising the window pauses it; closing it, or a signal to end, saves and
// quits.
#pragma once

#include <chrono>
#include <optional>

#include "app/game.h"
#include "engine/draw/draw_list.h"
#include "platform/desktop/desktop_input.h"
#include "platform/desktop/renderer.h"

namespace mg {

class DesktopApp {
 public:
  // Throws StartError.
  explicit DesktopApp(HostOptions options);

  void Run();
  // One turn of the loop: the events, then a frame unless the game is paused. False once it is to end.
  bool Turn();
  int64_t FramesDrawn() const { return framesDrawn_; }

 private:
  void HandleEvents();
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void SetPaused(bool paused);
  void RunFrame(double seconds);

  // First, so that no window flashes up for a game that cannot start.
  Game game_;
  Window window_ = Window::Open("Marigold");
  Renderer renderer_{window_};
  DrawList drawList_;
  // Made once the game has started, since it feeds the game's stage.
  std::optional<DesktopInput> input_;
  std::optional<std::chrono::steady_clock::time_point> lastFrame_;
  int64_t framesDrawn_ = 0;
};

}  // namespace mg
