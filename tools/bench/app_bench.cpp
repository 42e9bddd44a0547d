// The game as `./run` starts it: a window, the desktop services and the main loop, turn by turn.
#include <chrono>

#include "app/desktop_app.h"
#include "platform/desktop/desktop_device.h"
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>

namespace mg {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMinimisedTurns = 8;

void PostWindowEvent(SDL_WindowEventID what) {
  SDL_Event event{};
  event.window.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(what);
  SDL_PushEvent(&event);
}

// From nothing to the first frame on the window. The budget: 0.5 s.
void FirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const TempFolder folder;
    const Clock::time_point start = Clock::now();
    DesktopApp app({.dataFolder = folder.Path(), .flushWrites = false, .device = DescribeDesktop()});
    while (app.FramesDrawn() == 0 && app.Turn()) {
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(FirstFrame)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// A minimised game waits for the window to come back and draws nothing; the CPU time says how little it does.
void MinimisedDrawsNothing(benchmark::State& state) {
  const TempFolder folder;
  DesktopApp app({.dataFolder = folder.Path(), .flushWrites = false, .device = DescribeDesktop()});
  for (int i = 0; i < 60; ++i) app.Turn();
  PostWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  app.Turn();
  const int64_t before = app.FramesDrawn();
  for (auto _ : state) app.Turn();
  state.counters["framesWhileMinimised"] = static_cast<double>(app.FramesDrawn() - before);

  PostWindowEvent(SDL_WINDOWEVENT_RESTORED);
  for (int i = 0; i < 3; ++i) app.Turn();
  state.counters["framesOnceRestored"] = static_cast<double>(app.FramesDrawn() - before);
}
BENCHMARK(MinimisedDrawsNothing)->Iterations(kMinimisedTurns)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg
