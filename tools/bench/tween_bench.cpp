// Starting many tweens in one frame, as a shower of reward icons does. The budget: a tween started among a
// thousand costs at most 1.2 times one started among a hundred.
#include "engine/tween/tween.h"
#include "tools/bench/bench_stage.h"

namespace mg {
namespace {

void StartTweensInOneFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<Node*> icons;
  BenchStage bench([&](Stage& stage) {
    for (int i = 0; i < count; ++i) icons.push_back(&stage.Persistent().AddChild("Icon"));
  });
  bench.driver.RunFrames(1);
  for (auto _ : state) {
    for (Node* icon : icons) tween::Scale(*icon, 1.2f, 1).With(Ease::OutBack);
    bench.driver.RunFrames(1);
    state.PauseTiming();
    for (Node* icon : icons) tween::StopAll(*icon);
    bench.driver.RunFrames(1);
    state.ResumeTiming();
  }
  state.counters["perTween"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(StartTweensInOneFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg
