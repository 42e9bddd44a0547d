#include "board/game_play_controller.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "tools/bench/bench_stage.h"

namespace mg {
namespace {

constexpr double kSceneSwitchSeconds = 6;
constexpr int kLevel = 8;

// Ordered and last-level items, generators that are stocked and that recharge, a chest, a recipe, an oven,
// the animated hen and every status.
ItemList BusyBoard() {
  const std::string ordered = Data().ListGameCurrentTasks.at(0)->CompleteCondition.at(0).Key;
  const std::string ids[] = {ordered,   "2_1_8",  "1_2_6",  "4_2_5",   "107_6_1", "17_8_1", "18_9_1",
                             "209_4_2", "15_2_5", "10_1_3", "101_3_1", "13_1_4",  "14_1_2"};
  ItemList items;
  for (int index = 0; index < Point::kCellCount; ++index) {
    const ItemPtr& item = items.emplace_back(NewItem(ids[index % std::size(ids)], Point(index)));
    if (item->ID == "1_2_6") item->DropItemTimeStamp = GameNow();
    if (item->ID == "13_1_4") item->ITEM_STATUS = ITEM_STATUS::COBWEBBED;
    if (item->ID == "14_1_2") item->ITEM_STATUS = ITEM_STATUS::SEAL_CARTON;
  }
  return items;
}

// The whole scene, with its HUD and its orders. The budget: 0.5 ms and 40 draw calls.
void FullBoardWithMarksClocksAndADrag(benchmark::State& state) {
  BenchStage bench;
  Driver& driver = bench.driver;
  driver.Wait(kSceneSwitchSeconds);
  Data().SetLevel(kLevel);
  Data().ReCheckGameTask();
  Data().GetGameData().Tutorials = {"3_1_3", "20000000"};
  Data().GetGameData().IIDOnBoard = BusyBoard();
  SceneController::Instance()->LoadScene(scene::kMerge, true, true);
  driver.Wait(kSceneSwitchSeconds);

  const Vec2 target = driver.Locate("4_3");
  driver.Down(driver.Locate("0_0"));
  driver.Move(target);
  if (!GamePlayController::Instance()->CurrentMoveItem)
    return state.SkipWithError("nothing is being dragged");
  bench.MeasureFrames(state);
}
BENCHMARK(FullBoardWithMarksClocksAndADrag)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg
