/*
 * Prepares heavy scenes by editing the save data directly and then loading the scene that shows
 * it. Both scene openers wait before the edit and again after the load, so the caller gets control
 * once the switch has had its time. OpenBusyBoard adds a drag to the full board.
 */
#include "tools/bench/bench_scenes.h"

#include "board/game_play_controller.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/scenes/scene_controller.h"

namespace mg {
namespace {

constexpr double kSceneSwitchSeconds = 6;
// What the queue holds: plain items of both boards and a generator.
constexpr const char* kQueued[] = {"1_1_1", "2_1_3", "10_1_3", "15_2_5"};

// Fills the cells by going round the 13 ids, so cell 13 holds the ordered item again. It needs a
// current task with a condition, which is why OpenFullBoard calls ReCheckGameTask first.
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

}  // namespace

void OpenFullBoard(Driver& driver, int level, int queued) {
  driver.Wait(kSceneSwitchSeconds);
  Data().SetLevel(level);
  Data().ReCheckGameTask();
  GameData& save = Data().GetGameData();
  save.Tutorials = {"3_1_3", "20000000"};
  save.IIDOnBoard = BusyBoard();
  for (int i = 0; i < queued; ++i) save.ListItemInQueue.push_back(NewItem(kQueued[i % std::size(kQueued)]));
  SceneController::Instance()->LoadScene(scene::kMerge, true, true);
  driver.Wait(kSceneSwitchSeconds);
}

bool OpenBusyBoard(Driver& driver, int level) {
  OpenFullBoard(driver, level);
  const Vec2 target = driver.Locate("4_3");
  driver.Down(driver.Locate("0_0"));
  // The finger is never lifted, so the item stays held while the caller measures.
  driver.Move(target);
  return GamePlayController::Instance()->CurrentMoveItem != nullptr;
}

void OpenRenovatedRestaurant(Driver& driver) {
  driver.Wait(kSceneSwitchSeconds);
  // Picks from skin 1 upwards and so never skin 0: with four skins, id 5 gives 1 + 5 % 3 = 3. Each
  // piece needs at least two skins.
  for (DecorationState& piece : Data().GetGameData().decorationStates)
    piece.SetSkin(1 + piece.id % (static_cast<int>(piece.skins.size()) - 1));
  SceneController::Instance()->LoadScene(scene::kDecoration, true, true);
  driver.Wait(kSceneSwitchSeconds);
}

}  // namespace mg
