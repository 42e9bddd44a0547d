/*
 * Claims a finished task from its detail popup in the home scene and checks how each kind of
 * reward is paid. A test writes the task's rewards into the overlaid table and places the one item
 * it needs, then opens the board, goes home and claims. Currencies must change the wallet and
 * other items must join the queue, while the needed item leaves the board. Wallet and queue are
 * read just before the claim, so the checks see only what the claim did.
 */
#include <nlohmann/json.hpp>

#include "core/rewards/reward_values.h"
#include "core/scenes/scene_controller.h"
#include "meta/decoration/decoration_data_controller.h"
#include "tests/support/board_test.h"

namespace mg {
namespace {

constexpr const char* kTask = "0_8_1";

class TaskClaimTest : public BoardTest {
 protected:
  // The task asks for one "2_1_3" and pays what the test says.
  void Pays(const nlohmann::json& rewards) {
    auto tasks = nlohmann::json::parse(ReadAsset("tables/task_data.json").value());
    for (nlohmann::json& row : tasks) {
      if (row["TaskID"] != kTask) continue;
      row["CompleteCondition"] = {{{"Key", "2_1_3"}, {"Value", "1"}}};
      row["Rewards"] = rewards;
      row["UnlockRequirements"] = nlohmann::json::array();
    }
    OverlayAsset("tables/task_data.json", tasks.dump());
    save.CurrentTasks = {kTask};
  }
  void OpenHome() {
    OpenBoard();
    Tap("Home");
    // Waits for the scene's name and for the end of loading, so that the claim does not begin in a
    // half-loaded scene.
    RunUntil([] {
      const auto scenes = SceneController::Instance();
      return scenes->currentScene == scene::kDecoration && !scenes->isLoading;
    });
    RunFor(kSettle);
  }
  // Opens the detail popup by a direct call instead of through the scene's own controls. The
  // task's data is dereferenced, so its id must be in the table.
  void Claim() {
    DecorationDataController::Instance()->ShowTaskDetail(*Data().GetGameTaskData(kTask));
    WaitFor("Claim");
    Tap("Claim");
    RunFor(2);
  }
};

// The unknown id is only warned of; in a shipped table it is a fault of the content, whose cell lacks its
// icon.
TEST_F(TaskClaimTest, PaysCurrencyWordsAsCurrenciesAndSkipsAnUnknownId) {
  Pays({{{"Key", "Coin"}, {"Value", "7"}},
        {{"Key", "no_such_item"}, {"Value", "1"}},
        {{"Key", "Gem"}, {"Value", "3"}},
        {{"Key", "2_1_1"}, {"Value", "2"}}});
  Put("0_0", "2_1_3");
  OpenHome();
  const int gold = Data().Gold(), gems = Data().Gem();
  Claim();

  EXPECT_TRUE(Data().IsDoneTask(kTask));
  EXPECT_EQ(Data().Gold(), gold + 7);
  EXPECT_EQ(Data().Gem(), gems + 3);
  // An amount of 2 becomes two separate entries in the queue, not one entry with a count.
  std::vector<std::string> queued;
  for (const ItemPtr& item : Saved().ListItemInQueue) queued.push_back(item->ID);
  EXPECT_EQ(queued, (std::vector<std::string>{"2_1_1", "2_1_1"})) << "no currency word joins the queue";
  // Each error raised must be about the unknown id's icon; an empty list would pass as well.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Missing sprite \"icon_no_such_item\"")));
}

// Currency items pay what one unit of their level is worth, once for each unit; other items join the queue.
TEST_F(TaskClaimTest, PaysCurrencyItemsByTheirLevelUnitByUnitAndTakesTheItemsOffTheSavedBoard) {
  Pays({{{"Key", "204_4_2"}, {"Value", "3"}},
        {{"Key", "206_4_3"}, {"Value", "1"}},
        {{"Key", "202_4_2"}, {"Value", "2"}},
        {{"Key", "2_1_1"}, {"Value", "1"}}});
  Put("0_0", "2_1_3");
  OpenHome();
  const int gold = Data().Gold(), gems = Data().Gem(), energy = Data().Energy();
  const size_t queued = Saved().ListItemInQueue.size();
  Claim();

  // The level is the last number of the id: "204_4_2" with amount 3 pays three times the gold of
  // level 2, and "206_4_3" pays the gems of level 3 once.
  EXPECT_EQ(Data().Gold(), gold + 3 * RewardValues::GoldItem.AtLevel(2));
  EXPECT_EQ(Data().Gem(), gems + RewardValues::GemItem.AtLevel(3));
  EXPECT_EQ(Data().Energy(), energy + 2 * RewardValues::EnergyItem.AtLevel(2));
  ASSERT_EQ(Saved().ListItemInQueue.size(), queued + 1);
  EXPECT_EQ(Saved().ListItemInQueue.back()->ID, "2_1_1");
  EXPECT_EQ(Data().CountItem("2_1_3"), 0) << "the needed item has left the saved board";
  EXPECT_THAT(Saved().DoneTasks, testing::Contains(kTask));
  EXPECT_THAT(Saved().CurrentTasks, testing::Not(testing::Contains(kTask)));
}

}  // namespace
}  // namespace mg
