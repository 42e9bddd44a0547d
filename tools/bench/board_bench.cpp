#include "tools/bench/bench_scenes.h"
#include "tools/bench/bench_stage.h"

namespace mg {
namespace {

constexpr int kLevel = 8;

// The whole scene, with its HUD and its orders. The budget: 0.5 ms and 40 draw calls.
void FullBoardWithMarksClocksAndADrag(benchmark::State& state) {
  BenchStage bench;
  if (!OpenBusyBoard(bench.driver, kLevel)) return state.SkipWithError("nothing is being dragged");
  bench.MeasureFrames(state);
}
BENCHMARK(FullBoardWithMarksClocksAndADrag)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg
