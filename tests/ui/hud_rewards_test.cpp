// The rewards that the HUD pays for a served order, on the board: what reaches the save at once, what the
// reports say, and the queue that shows its new item only when the icon has flown to it.
#include <nlohmann/json.hpp>

#include <fstream>

#include "board/grid/holder.h"
#include "core/rewards/reward_values.h"
#include "core/scenes/scene_controller.h"
#include "engine/anim/animator.h"
#include "tests/support/board_test.h"
#include "ui/hud/ui_controller.h"

namespace mg {
namespace {

using testing::ElementsAre;

// Calls the HUD directly instead of serving an order, so the rewards are exactly those the test
// lists and no board animation stands between the call and the checks.
class HudRewardTest : public BoardTest {
 protected:
  static constexpr double kFlights = 2.5;

  static GameTask Order(int type, RewardList rewards) {
    GameTask task;
    task.TaskID = "test_order";
    task.TaskType = type;
    task.Rewards = std::move(rewards);
    return task;
  }
  // Reads the analytics file from its start at each call and turns each earning into its name and
  // amount, such as "coin_earn_Task 30". A file that can't be opened gives an empty list.
  std::vector<std::string> EarnReports() const {
    std::vector<std::string> reports;
    std::ifstream file(folder.Path() + "/sandbox/analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
      const auto event = nlohmann::json::parse(line);
      // Lines without an event name fall out here as other events do. Past this point the fields
      // are required, and a missing one throws and fails the test.
      if (event.value("event", "") != "earn_virtual_currency") continue;
      const auto& parameters = event.at("parameters");
      reports.push_back(parameters.at("item_name").get<std::string>() + " " + parameters.at("value").dump());
    }
    return reports;
  }
  static std::vector<std::string> Queue() {
    std::vector<std::string> ids;
    for (const ItemPtr& item : Saved().ListItemInQueue) ids.push_back(item->ID);
    return ids;
  }
  // A board without a queue object counts as not showing one.
  static bool QueueShown() { return Board().goInQueue && Board().goInQueue->IsShown(); }
};

TEST_F(HudRewardTest, AnOrderPaysWordsAtFaceValueItemsAtTheirWorthAndQueuesTheRest) {
  Put("0_0", "1_2_4");
  OpenBoard();
  const int gold = Data().Gold();
  // What a coin item of level 3 is worth, taken from the game's own values so that a change of
  // balance doesn't break the test. It prices the two "204_4_3" below.
  const int coinItem = RewardValues::GoldItem.AtLevel(3);

  // Orders of these types hand out their rewards elsewhere.
  for (const int type : {4, 5})
    UIController::Instance()->SpawnTaskReward(Order(type, {{"Coin", "30"}}), nullptr);
  EXPECT_EQ(Data().Gold(), gold);

  // One reward of each kind: the word "Coin" pays its 30, the two coin items pay their worth with
  // a report each, and "1_1_1" is no currency and joins the queue.
  UIController::Instance()->SpawnTaskReward(Order(1, {{"Coin", "30"}, {"204_4_3", "2"}, {"1_1_1", "1"}}),
                                            nullptr);
  // No frame has run since the call, so gold, reports and queue must all be settled before any
  // icon flies.
  EXPECT_EQ(Data().Gold(), gold + 30 + 2 * coinItem);
  EXPECT_THAT(EarnReports(), ElementsAre("coin_earn_Task 30", fmt::format("coin_earn_reward {}", coinItem),
                                         fmt::format("coin_earn_reward {}", coinItem)));
  EXPECT_THAT(Queue(), ElementsAre("1_1_1"));
  EXPECT_FALSE(QueueShown()) << "the queue waits for its icon";

  RunFor(kFlights);
  EXPECT_TRUE(QueueShown());
  // The landing of the icons must not pay a second time.
  EXPECT_EQ(Data().Gold(), gold + 30 + 2 * coinItem);
}

TEST_F(HudRewardTest, TheExperienceTokenSoundsWhenItLands) {
  Put("0_0", "1_2_4");
  OpenBoard();
  const int experience = Data().EXP();
  // Empties the list of sounds, so that those of the opening board can't be mistaken for the
  // token's.
  TakeSounds();
  UIController::Instance()->SpawnRewardExp(Board().GetItemHolder(Point("3_3"))->node(), true);
  // The token is still in flight after half a second; a sound already heard here would have come
  // at the launch.
  RunFor(0.5);
  EXPECT_THAT(TakeSounds(), testing::Not(testing::Contains("sfx_collect_experience")));
  RunFor(kFlights);
  EXPECT_THAT(TakeSounds(), testing::Contains("sfx_collect_experience"));
  EXPECT_EQ(Data().EXP(), experience) << "the token grants nothing";
}

// Each scene's side groups slide in when it starts, and slide away and back when the HUD asks.
TEST_F(HudRewardTest, TheSideMenusSlideInWithTheirSceneAndAwayOnRequest) {
  const struct {
    const char* scene;
    const char* leftButton;
    const char* rightButton;  // none on the board
  } scenes[] = {{scene::kMerge, "Tasks", nullptr}, {scene::kDecoration, "Missions", "Settings"}};
  Put("0_0", "1_2_4");
  save.ListIAP = {{"starter_1", "1"}, {"starter_2", "1"}};  // so that no offer opens at home
  OpenBoard();
  // The board comes first because OpenBoard leaves the player there, and the home screen is then
  // reached through its Home button.
  for (const auto& [name, leftButton, rightButton] : scenes) {
    if (std::string_view(name) == scene::kDecoration) {
      Tap("Home");
      RunUntil([] { return SceneController::Instance()->currentScene == scene::kDecoration; });
    }
    RunFor(2);
    UIController& ui = *UIController::Instance();
    ASSERT_TRUE(ui.AniLeft) << name;
    // Holds both ways: a scene without a right button has no right group, and a scene that names
    // one must have it.
    EXPECT_EQ(ui.AniRight == nullptr, rightButton == nullptr) << name;
    EXPECT_EQ(ui.AniLeft->Current()->name, "LeftOn") << name;
    EXPECT_TRUE(CanTap(leftButton)) << name;
    if (rightButton) EXPECT_TRUE(CanTap(rightButton)) << name;

    ui.HideAllMainMenuUI();
    RunFor(0.5);
    // The groups are checked by whether a tap can reach their buttons, not by their animation's
    // name, so a group that has only begun to move doesn't pass.
    EXPECT_FALSE(CanTap(leftButton)) << name;
    if (rightButton) EXPECT_FALSE(CanTap(rightButton)) << name;
    ui.ShowAllMainMenuUI();
    RunFor(0.5);
    EXPECT_TRUE(CanTap(leftButton)) << name;
    if (rightButton) EXPECT_TRUE(CanTap(rightButton)) << name;
  }
}

}  // namespace
}  // namespace mg
