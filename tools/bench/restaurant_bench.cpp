#include "meta/decoration/restaurant_camera.h"
#include "meta/decoration/restaurant_world.h"
#include "tools/bench/bench_scenes.h"
#include "tools/bench/bench_stage.h"

namespace mg {
namespace {

// Every piece in a renovated look, the home screen over it and the camera as far out as it rests. The budget:
// 1 ms and 80 draw calls.
void RenovatedRestaurantZoomedOut(benchmark::State& state) {
  BenchStage bench;
  OpenRenovatedRestaurant(bench.driver);
  const auto world = RestaurantWorld::Instance();
  if (!world) return state.SkipWithError("no restaurant");
  bench.driver.Wheel(kReferenceSize / 2.f, kZoomedOutNotches);
  bench.driver.Wait(2);
  state.counters["cameraSize"] = world->camera->orthographicSize;
  bench.MeasureFrames(state);
}
BENCHMARK(RenovatedRestaurantZoomedOut)->Unit(benchmark::kMillisecond);

// The same while two fingers hold the camera at the farthest a pinch reaches.
void RenovatedRestaurantPinchedOut(benchmark::State& state) {
  BenchStage bench;
  OpenRenovatedRestaurant(bench.driver);
  const auto world = RestaurantWorld::Instance();
  if (!world) return state.SkipWithError("no restaurant");
  world->pinch->SetEnabled(false);
  world->camera->orthographicSize = VirtualCameraPinchScale::kPinchMax * world->pinch->originCameraSize;
  state.counters["cameraSize"] = world->camera->orthographicSize;
  bench.MeasureFrames(state);
}
BENCHMARK(RenovatedRestaurantPinchedOut)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg
