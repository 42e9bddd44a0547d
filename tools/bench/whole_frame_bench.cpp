// Whole frames, put on a window as the game puts them on the screen, beside a bare loop of blended quads in
// the same run. Each game frame reports its time as a multiple of the bare loop's, whose frames alternate
// with the game's, and its memory above the bare loop's own benchmark.
//
// The budgets: a whole frame of the full board or the full restaurant at most twice the bare loop, and within
// 150 MB of its memory; a frame at level 168 at most 1.2 times one at level 10 with as many items; memory
// that does not grow over 200 scene switches.
#include <chrono>
#include <random>

#include "core/data/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/draw/draw_list.h"
#include "platform/desktop/renderer.h"
#include "tools/bench/bench_scenes.h"
#include "tools/bench/bench_stage.h"
#include "tools/bench/memory.h"

namespace mg {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBareQuads = 490;
constexpr float kBareCoverage = 2.5f;
constexpr int kWarmUpFrames = 4 * Driver::kFramesPerSecond;
constexpr double kSceneSwitchSeconds = 6;
// Frames that take tens of milliseconds are timed for this long, so that one slow frame weighs little.
constexpr double kSecondsMeasured = 3;

// The bare loop's memory, for the game frames after it.
double bareLoopMegabytes = 0;
double boardAtLevel10 = 0;

// A window of the game's size that nobody sees, and the renderer that draws on it: one for the whole run,
// as the game has. It draws on the processor, where a frame is done when Present returns and the time
// measured is the time spent; a driver that queues work would leave it for later. Windows made later, such
// as the game's own, choose their renderer as usual.
Window SoftwareWindow() {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  return Window::Offscreen();
}

struct Display {
  Display() {
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    window.SetPixelSize(kReferenceSize);
  }
  Window window = SoftwareWindow();
  Renderer renderer{window};
};

Display& TheDisplay() {
  static Display display;
  return display;
}

// How many times over the triangles of the list cover the screen.
double Coverage(const DrawList& list, Vec2 screen) {
  double area = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
      const Vec2 a = batch.vertices[batch.indices[i]].position,
                 b = batch.vertices[batch.indices[i + 1]].position,
                 c = batch.vertices[batch.indices[i + 2]].position;
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
  }
  return area / (screen.x * screen.y);
}

// 490 quads of one half-transparent picture, at random places, covering the screen 2.5 times over.
class BareLoop {
 public:
  BareLoop() {
    for (size_t i = 0; i < picture_.pixels.size(); i += 4) {
      picture_.pixels[i] = 240, picture_.pixels[i + 1] = 180, picture_.pixels[i + 2] = 90,
      picture_.pixels[i + 3] = 128;
    }
    const Vec2 screen = kReferenceSize;
    const float side = std::sqrt(kBareCoverage * screen.x * screen.y / kBareQuads);
    std::mt19937 random(1);
    std::uniform_real_distribution<float> x(0, screen.x - side), y(0, screen.y - side);
    list_.Reset(screen);
    for (int i = 0; i < kBareQuads; ++i) {
      const Vec2 corner{x(random), y(random)};
      const Rect bounds{corner, corner + side};
      constexpr std::array<uint8_t, 4> kWhite = {255, 255, 255, 255};
      const Vertex quad[] = {{bounds.min, kWhite, {0, 0}},
                             {{bounds.max.x, bounds.min.y}, kWhite, {1, 0}},
                             {bounds.max, kWhite, {1, 1}},
                             {{bounds.min.x, bounds.max.y}, kWhite, {0, 1}}};
      list_.BatchFor(picture_, bounds).AddFan(quad);
    }
  }

  void Frame() { TheDisplay().renderer.Present(list_); }
  const DrawList& List() const { return list_; }

 private:
  Texture picture_{.width = 64, .height = 64, .pixels = std::vector<uint8_t>(64 * 64 * 4, 0)};
  DrawList list_;
};

// Runs `frame` as the timed loop. For a game frame a bare loop's frame follows each of the game's, so that
// both are timed on the same machine at the same moments, and the game's time is reported as a multiple of
// the bare loop's.
void Measure(benchmark::State& state, const std::function<void()>& frame, BareLoop* bare = nullptr) {
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  Clock::duration spent{}, bareSpent{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    frame();
    spent += Clock::now() - start;
    if (bare) {
      state.PauseTiming();
      const Clock::time_point bareStart = Clock::now();
      bare->Frame();
      bareSpent += Clock::now() - bareStart;
      state.ResumeTiming();
    }
  }
  state.counters["residentMB"] = ResidentMegabytes();
  if (bare) {
    state.counters["xBareLoop"] = std::chrono::duration<double>(spent) / bareSpent;
    if (bareLoopMegabytes > 0) state.counters["MBAboveBareLoop"] = ResidentMegabytes() - bareLoopMegabytes;
  }
}

// Updates the game, lists its picture and draws it.
void MeasureWholeFrames(benchmark::State& state, BenchStage& bench) {
  Display& display = TheDisplay();
  BareLoop bare;
  DrawList list;
  Measure(
      state,
      [&] {
        bench.driver.RunFrames(1);
        bench.driver.GetStage().Draw(list);
        display.renderer.Present(list);
      },
      &bare);
  state.counters["drawCalls"] = static_cast<double>(list.Batches().size());
  state.counters["coverage"] = Coverage(list, bench.driver.GetStage().ScreenSize());
  if (const auto errors = bench.driver.Errors(); !errors.empty()) state.SkipWithError(errors.front().c_str());
}

void BareLoop490BlendedQuads(benchmark::State& state) {
  BareLoop bare;
  Measure(state, [&] { bare.Frame(); });
  state.counters["coverage"] = Coverage(bare.List(), kReferenceSize);
  bareLoopMegabytes = ResidentMegabytes();
}
BENCHMARK(BareLoop490BlendedQuads)->MinTime(kSecondsMeasured)->Unit(benchmark::kMillisecond);

// The board full of items, marks and clocks, with one in the finger, at level 10 and at level 168.
void WholeFrameFullBoard(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  BenchStage bench;
  if (!OpenBusyBoard(bench.driver, level)) return state.SkipWithError("nothing is being dragged");
  MeasureWholeFrames(state, bench);
  // As multiples of the bare loop, which was timed beside each.
  const double timesBare = state.counters["xBareLoop"];
  if (level == 10) boardAtLevel10 = timesBare;
  if (level != 10 && boardAtLevel10 > 0) state.counters["xLevel10"] = timesBare / boardAtLevel10;
}
BENCHMARK(WholeFrameFullBoard)->Arg(10)->Arg(168)->MinTime(kSecondsMeasured)->Unit(benchmark::kMillisecond);

// Every piece renovated, the home screen over it, the camera as far out as it rests.
void WholeFrameFullRestaurant(benchmark::State& state) {
  BenchStage bench;
  OpenRenovatedRestaurant(bench.driver);
  bench.driver.Wheel(kReferenceSize / 2.f, kZoomedOutNotches);
  bench.driver.Wait(2);
  MeasureWholeFrames(state, bench);
}
BENCHMARK(WholeFrameFullRestaurant)->MinTime(kSecondsMeasured)->Unit(benchmark::kMillisecond);

// From the board to the restaurant and back, 100 times each way. Memory is read after the first 20
// switches, when every cache has filled, and again at the end.
void TwoHundredSceneSwitches(benchmark::State& state) {
  constexpr int kSwitches = 200, kWarmSwitches = 20;
  BenchStage bench;
  bench.driver.Wait(kSceneSwitchSeconds);
  double warm = 0;
  for (auto _ : state) {
    for (int i = 0; i < kSwitches; ++i) {
      const char* scene = i % 2 == 0 ? scene::kMerge : scene::kDecoration;
      SceneController::Instance()->LoadScene(scene, true, true);
      bench.driver.WaitUntil([&] { return bench.driver.GetStage().ActiveScene().name == scene; }, 10);
      bench.driver.Wait(1);
      if (i + 1 == kWarmSwitches) warm = ResidentMegabytes();
    }
  }
  state.counters["residentMB"] = ResidentMegabytes();
  state.counters["MBGrownAfterWarmUp"] = ResidentMegabytes() - warm;
  if (const auto errors = bench.driver.Errors(); !errors.empty()) state.SkipWithError(errors.front().c_str());
}
BENCHMARK(TwoHundredSceneSwitches)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace mg
