// Remote tables that the game must survive: each is served in an earlier launch, so that it is active from
// the start of this one, and the player then meets it on the board.
#include <nlohmann/json.hpp>

#include "board/flights/item_done_task_controller.h"
#include "core/rewards/reward_values.h"
#include "engine/scene/stage.h"
#include "tests/support/board_test.h"
#include "ui/hud/ui_controller.h"

namespace mg {
namespace {

using nlohmann::json;

class RemoteTableJourney : public BoardTest {
 protected:
  void Serve(const std::string& name, const json& table) {
    active[name] = table.dump();
    folder.Write("sandbox/remote_config_active.json", active.dump());
  }

  json active = json::object();
};

// Currency words and items of the currency chains fly to their counters.
TEST_F(RemoteTableJourney, AMilestoneOfCurrencyWordsPaysThem) {
  Serve("Milestones_Data", json::parse(R"([{"ID": 1, "LevelRequire": [1], "Rewards": [
      {"Key": "Coin", "Value": "2"}, {"Key": "Gem", "Value": "3"}, {"Key": "Energy", "Value": "4"},
      {"Key": "204_4_2", "Value": "1"}]}])"));
  save.Day = 1;
  Put("0_0", "1_1_1");
  OpenBoard();
  Tap("Level");
  WaitFor("LevelPanel/Claim");
  Tap("LevelPanel/Claim");
  RunFor(3);

  EXPECT_EQ(Saved().Day, 2);
  EXPECT_EQ(Data().Gold(), 100 + 2 + RewardValues::GoldItem.AtLevel(2));
  EXPECT_EQ(Data().Gem(), 100 + 3);
  EXPECT_EQ(Data().Energy(), GameData::MAX_ENERGY + 4);
}

// A reward at the tables' bounds, doubled: all of it is paid, and a handful of its icons fly.
TEST_F(RemoteTableJourney, ADoubledMilestoneAtTheBoundsPaysAllOfItWithAFewIcons) {
  Serve("Milestones_Data", json::parse(R"([{"ID": 1, "LevelRequire": [1], "Rewards": [
      {"Key": "Coin", "Value": "1000000"}, {"Key": "204_4_3", "Value": "1000"},
      {"Key": "1_1_1", "Value": "1000"}]}])"));
  save.Day = 1;
  Put("0_0", "1_1_1");
  OpenBoard();
  Tap("Level");
  WaitFor("LevelPanel/ClaimDouble");
  Tap("LevelPanel/ClaimDouble");
  WatchVideo();

  EXPECT_LE(FindObjects<ItemDoneTaskController>().size(), 3u * UIController::kMostFlights) << "for 3 rewards";
  RunFor(3);
  EXPECT_EQ(Saved().Day, 2);
  EXPECT_EQ(Data().Gold(), 100 + 2 * (1000000 + 1000 * RewardValues::GoldItem.AtLevel(3)));
  EXPECT_EQ(std::ranges::count(Saved().ListItemInQueue, "1_1_1", &IngameItemData::ID) +
                std::ranges::count(Saved().IIDOnBoard, "1_1_1", &IngameItemData::ID),
            2000 + 1);
}

}  // namespace
}  // namespace mg
