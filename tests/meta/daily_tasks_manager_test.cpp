/*
 * Runs the daily orders through real launches, with small tables in place of the shipped one, and
 * reads the outcome from the save's list of held orders. A row belongs to a group and a set: a
 * group gives one held order, and replacing that order moves it to another set of the same group.
 * The table has to be set before the launch, since the first draw happens there. After that the
 * tests change the save, the clock or the board and call the manager to see which orders stay,
 * move or go.
 */
#include "meta/orders/daily_tasks_manager.h"

#include "core/clock/global_timer.h"

#include "tests/support/core_test.h"

namespace mg {
namespace {

using testing::ElementsAre;

// In these tests the main orders lack two "1_1_2" until they are placed.
class DailyOrdersTest : public CoreTest {
 protected:
  // Builds a row with one asked item and one reward, lasting 600 s. The set comes before the level
  // in the parameters, but the row itself takes group, level, set.
  static DailyGameTask Row(std::string id, int group, int set, std::string asks = "2_1_1",
                           std::string pays = "Coin", int level = 1) {
    return {
        {.TaskID = id, .CompleteCondition = {{asks, "1"}}, .Rewards = {{pays, "1"}}}, group, level, set, 600};
  }
  void LaunchWith(const std::vector<DailyGameTask>& rows) {
    SetTable("DailyTask", rows);
    Launch();
  }
  static DailyTasksManager& Orders() { return *DailyTasksManager::Instance(); }
  static std::vector<std::string> Held() {
    std::vector<std::string> ids;
    for (const HeldOrder& order : Save().ListCurrentDailyTasks) ids.push_back(order->Key);
    return ids;
  }
};

// Group 1 offers three rows and gives one, "helps", which pays the lacking "1_1_2" and is listed
// before "helps too". "competes" asks for an item of the lacking chain, "locked" needs level 2,
// and "later" has no set 1 to begin with.
TEST_F(DailyOrdersTest, TheDrawSparesLackingChainsAndPrefersHelpfulRewards) {
  LaunchWith({Row("plain", 1, 1), Row("helps", 1, 1, "2_1_2", "1_1_2"),
              Row("helps too", 1, 1, "2_1_1", "1_1_2"), Row("competes", 2, 1, "1_1_1"),
              Row("locked", 3, 1, "2_1_1", "Coin", 2), Row("later", 4, 2)});
  EXPECT_THAT(Held(), ElementsAre("helps"));
  EXPECT_TRUE(Orders().DailyTaskConditionContainItem("2_1_2"));
  EXPECT_FALSE(Orders().DailyTaskConditionContainItem("2_1_1"));

  // One of the two lacking items is placed, so the chain is still wanted; the second ends the lack
  // and lets "competes" in.
  Place("1_1_2");
  EXPECT_TRUE(Orders().IsMainTaskRequiredItemTypeID(1));
  Place("1_1_2");
  Orders().CheckNewDailyUnlock();
  EXPECT_THAT(Held(), ElementsAre("helps", "competes"));
}

TEST_F(DailyOrdersTest, AReplacementMovesOneSetInPlace) {
  std::vector<DailyGameTask> rows;
  for (int set = 1; set <= 12; ++set) rows.push_back(Row(std::to_string(set), 1, set));
  rows.push_back(Row("helpful 12", 1, 12, "2_1_1", "1_1_1"));
  rows.push_back(Row("only", 2, 1));
  LaunchWith(rows);

  // This shares the entry in the save, so writing its Key below chooses the row that a step starts
  // from.
  const HeldOrder order = Save().ListCurrentDailyTasks[0];
  // A served order goes one set up and an unserved one goes one set down. Set 1 has nothing below
  // it and set 12 is stayed in; there the row paying "1_1_1" is preferred to the plain one.
  const std::tuple<const char*, bool, const char*> steps[] = {{"1", false, "1"},
                                                              {"1", true, "2"},
                                                              {"5", false, "4"},
                                                              {"11", true, "helpful 12"},
                                                              {"12", true, "helpful 12"}};
  for (const auto& [from, served, to] : steps) {
    order->Key = from;
    Orders().ResetDailyTask1Type(order, served);
    EXPECT_THAT(Held(), ElementsAre(to, "only"));
  }
  // The second group ends at set 1, so serving its order finds no set 2 and the order leaves the
  // hand.
  Orders().ResetDailyTask1Type(Save().ListCurrentDailyTasks[1], true);
  EXPECT_EQ(Held().size(), 1u);
}

TEST_F(DailyOrdersTest, AFullHandIsToppedUpOnlyFromLevel95) {
  std::vector<DailyGameTask> rows;
  for (int group = 1; group <= 8; ++group) rows.push_back(Row(std::to_string(group), group, 1));
  LaunchWith(rows);
  // Eight groups could each give an order, so two are still to be had once the hand is cut to six.
  Save().ListCurrentDailyTasks.resize(6);
  Orders().CheckNewDailyUnlock();
  EXPECT_EQ(Held().size(), 6u);
  Save().Level = 95;
  Orders().CheckNewDailyUnlock();
  EXPECT_EQ(Held().size(), 8u);
}

TEST_F(DailyOrdersTest, TheLoadReplacesExpiredOrdersAndDropsUnknownOnes) {
  LaunchWith({Row("a2", 1, 2), Row("b1", 2, 1), Row("b2", 2, 2), Row("c1", 3, 1), Row("c2", 3, 2)});
  const auto held = [](const char* id, double age) {
    return std::make_shared<KeyValue>(id, NumberText(Save().SaveTime - age));
  };
  // With a limit of 600 s, "a2" is over at 700 and has no set 1 to fall back to, so it goes. "b2"
  // is over at exactly 600 and becomes "b1", while "c2" has 100 s left and stays.
  Save().ListCurrentDailyTasks = {held("gone", 0), held("a2", 700), held("b2", 600), held("c2", 500)};
  Quit();
  Launch();
  EXPECT_THAT(Held(), ElementsAre("b1", "c2"));
}

// Its time limit is 600 s, and a line holds it for twice as long.
TEST_F(DailyOrdersTest, AnOrderHeldStillByALineLosesNoTimeAtAFocusChangeOrAKill) {
  LaunchWith({Row("a1", 1, 1)});
  const HeldOrder order = Save().ListCurrentDailyTasks.at(0);
  const std::string start = order->Value;
  const auto left = [&] { return 600 - (GameNow() - order->GetValueToDouble()); };
  Time::SetScale(0);
  Run(1200);
  Time::SetScale(1);
  stage->SetFocused(false);
  stage->SetFocused(true);
  EXPECT_NEAR(left(), 600, 1);

  // Had the 1200 s under the line counted, the order would be over at the launch. The 300 s
  // skipped after the kill are within its limit.
  Data().SaveData();
  Kill();
  Skip(300);
  Launch();
  ASSERT_THAT(Held(), ElementsAre("a1"));
  EXPECT_EQ(Save().ListCurrentDailyTasks[0]->Value, start) << "it has not run out";
}

TEST_F(DailyOrdersTest, AHeldOrderWhoseRowIsGoneIsDroppedWhileThePlayerPlays) {
  LaunchWith({Row("a1", 1, 1), Row("b1", 2, 1)});
  Save().ListCurrentDailyTasks.push_back(std::make_shared<KeyValue>("gone", NumberText(GameNow())));
  Orders().CheckDailyTaskTimeOut();
  EXPECT_THAT(Held(), ElementsAre("a1", "b1"));

  // The lost entry now comes first, so both the item query and the unlock check have to get past
  // it to the orders behind.
  Save().ListCurrentDailyTasks.insert(Save().ListCurrentDailyTasks.begin(),
                                      std::make_shared<KeyValue>("gone", NumberText(GameNow())));
  EXPECT_FALSE(Orders().DailyTaskConditionContainItem("2_1_2"));
  Orders().CheckNewDailyUnlock();
  EXPECT_THAT(Held(), ElementsAre("a1", "b1"));
}

}  // namespace
}  // namespace mg
