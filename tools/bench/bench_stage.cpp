/*
 * Runs the game a frame at a time, first untimed to warm up, then in the timed loop, drawing into
 * the same list throughout. Errors the driver has gathered by the end turn the result into a
 * failure.
 */
#include "tools/bench/bench_stage.h"

#include "engine/draw/draw_list.h"
#include "tools/bench/allocations.h"

namespace mg {
namespace {

// Long enough for caches to fill and lists to reach their full size.
constexpr int kWarmUpFrames = 4 * Driver::kFramesPerSecond;

}  // namespace

// The driver's options take the folder's path, so folder must stay declared before driver.
BenchStage::BenchStage(const std::function<void(Stage&)>& open)
    : driver({.dataFolder = folder.Path(), .flushWrites = false, .seed = 1, .now = DateTime(2027, 3, 1, 10)},
             open) {}

void BenchStage::MeasureFrames(benchmark::State& state) {
  DrawList list;
  const auto frame = [&] {
    driver.RunFrames(1);
    driver.GetStage().Draw(list);
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();

  size_t drawCalls = 0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t before = AllocationCount();
    frame();
    allocations += AllocationCount() - before;
    drawCalls = std::max(drawCalls, list.Batches().size());
  }

  // Draw calls are the peak over the timed frames, but triangles come from the last frame alone.
  size_t indices = 0;
  for (const DrawList::Batch& batch : list.Batches()) indices += batch.indices.size();
  state.counters["drawCalls"] = drawCalls;
  state.counters["triangles"] = indices / 3;
  state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
  if (const auto errors = driver.Errors(); !errors.empty()) state.SkipWithError(errors.front().c_str());
}

}  // namespace mg
