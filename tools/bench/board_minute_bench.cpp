// A minute on the full board with nothing touched, with a short queue and with a long one. The queue has no
// cap, and the save holds it whole; the budget: the long queue's minute within 1.2 times the short one's.
#include "board/game_play_controller.h"
#include "tools/bench/bench_scenes.h"
#include "tools/bench/bench_stage.h"

namespace mg {
namespace {

constexpr int kLevel = 8;
constexpr double kMinute = 60;

void MinuteOnTheBoardWithAQueueOf(benchmark::State& state) {
  BenchStage bench;
  OpenFullBoard(bench.driver, kLevel, static_cast<int>(state.range(0)));
  // The first periodic save writes the queue that was just filled; the minutes after it are all alike.
  bench.driver.Wait(BoardController::CHECK_CAN_SAVE_DATA_TIME + 1);
  for (auto _ : state) bench.driver.Wait(kMinute);
  if (const auto errors = bench.driver.Errors(); !errors.empty()) state.SkipWithError(errors.front().c_str());
}
BENCHMARK(MinuteOnTheBoardWithAQueueOf)->Arg(10)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg
