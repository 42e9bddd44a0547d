/*
 * Runs the game in an SDL window. A turn first drains the events, which may ask to quit, pause or
 * change focus. It then either waits, while paused, or sizes, steps, draws and presents one frame.
 */
#include "app/desktop_app.h"

#include <chrono>
#include <thread>

#include "app/scenes.h"
#include "app/services.h"
#include "engine/audio/audio_output.h"
#include "engine/draw/sprite.h"

namespace mg {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// Presenting normally waits for the display. Where it does not, a frame still lasts this share of a refresh.
constexpr double kShortestFrame = 0.9;
constexpr int kPausedWaitMilliseconds = 250;

}  // namespace

DesktopApp::DesktopApp(HostOptions options) : game_(std::move(options)) {
  // Services and screen size go in before Start, which makes the stage at that size and loads the
  // first scene.
  ProvideDesktopServices(game_.GetHost());
  game_.GetHost().Device().screenSize = window_.PixelSize();
  game_.Start(RegisterScenes);
  input_.emplace(window_, game_.GetStage().GetInput());
  if (const Sprite* icon = FindSprite("app_icon")) window_.SetIcon(*icon);
}

void DesktopApp::Run() {
  while (Turn()) {
  }
}

bool DesktopApp::Turn() {
  HandleEvents();
  if (game_.GetHost().QuitRequested()) return false;
  if (game_.IsPaused()) {
    // A null event leaves what arrives in the queue for the next turn's HandleEvents. The wait
    // keeps a paused loop from spinning.
    SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
    // The first frame after a pause then counts as one refresh, not as the whole time spent
    // paused.
    lastFrame_.reset();
    return true;
  }
  const Clock::time_point now = Clock::now();
  const double frame = 1.0 / window_.RefreshRate();
  RunFrame(lastFrame_ ? Duration(now - *lastFrame_).count() : frame);
  lastFrame_ = now;
  ++framesDrawn_;
  // Counted from the frame's start: at 60 Hz the floor is 0.9 / 60 s = 15 ms, so a present that
  // took 16.7 ms adds no sleep.
  std::this_thread::sleep_until(now + Duration(kShortestFrame * frame));
  return true;
}

void DesktopApp::HandleEvents() {
  input_->FollowKeyboardFocus();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      game_.GetHost().RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event.window);
    } else if (!game_.IsPaused()) {
      input_->Handle(event);
    }
  }
}

void DesktopApp::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return game_.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return game_.SetFocused(false);
  }
}

void DesktopApp::SetPaused(bool paused) {
  Service<IAudioOutput>().SetSuspended(paused);
  game_.SetPaused(paused);
}

void DesktopApp::RunFrame(double seconds) {
  // The exchange empties the request, so each one is applied once. The size is then read back from
  // the window, which need not have granted it.
  if (const auto pixels = std::exchange(game_.GetHost().Device().requestedResolution, {}))
    window_.SetPixelSize(*pixels);
  game_.Resize(window_.PixelSize());
  game_.Step(seconds);
  game_.GetStage().Draw(drawList_);
  renderer_.Present(drawList_);
}

}  // namespace mg
