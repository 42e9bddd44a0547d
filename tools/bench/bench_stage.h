// A driven game on a throw-away data folder, and the measuring of its frames.
#pragma once

#include <benchmark/benchmark.h>

#include "tests/support/temp_folder.h"
#include "tools/drive/driver.h"

namespace mg {

struct BenchStage {
  explicit BenchStage(const std::function<void(Stage&)>& open = RegisterScenes);

  // Times updating and listing a steady frame; reports draw calls, triangles and allocations beside it.
  void MeasureFrames(benchmark::State& state);

  TempFolder folder;
  Driver driver;
};

}  // namespace mg
