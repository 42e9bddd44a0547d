#include <fmt/format.h>

#include "engine/draw/image.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "tools/bench/bench_stage.h"

namespace mg {
namespace {

constexpr int kColumns = 15, kRows = 20;
constexpr int kCellsPerLabel = 5, kCellsPerTween = 3;
constexpr TextStyle kCaption{.size = 24, .outlineColor = Color::Hex(0x5a3a22), .outline = 0.12f};

// Like a board: each of 300 cells is a nine-slice under an icon from another atlas, some with a label on top.
void BuildBusyScene(Node& scene) {
  const Vec2 size = kReferenceSize / Vec2(kColumns, kRows);
  for (int i = 0; i < kColumns * kRows; ++i) {
    Node& cell = scene.AddChild("Cell").Anchor(anchor::kTopLeft).At(size * Vec2(i % kColumns, i / kColumns));
    cell.Pivot(anchor::kTopLeft).Sized(size).Add<Image>("card");
    Node& icon = cell.AddChild("Icon").Sized(size * 0.8f);
    icon.Add<Image>("icon_Coin");
    if (i % kCellsPerLabel == 0)
      cell.AddChild("Count").Bottom(30).Add<Label>(fmt::format("x{}", i), kCaption);
    if (i % kCellsPerTween == 0) tween::Scale(icon, 1.2f, 0.5f).With(Ease::OutBack).PingPong();
  }
}

// The budget: 0.3 ms, 20 draw calls and no allocation.
void Frame600Sprites60Labels100Tweens(benchmark::State& state) {
  BenchStage([](Stage& stage) { BuildBusyScene(stage.Persistent()); }).MeasureFrames(state);
}
BENCHMARK(Frame600Sprites60Labels100Tweens)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg
