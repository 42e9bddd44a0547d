/*
 * Serves orders from the strip of cards above a real board and checks what each serve leaves in
 * the running save and in the file on disk. A test first rewrites order rows in overlaid tables
 * and places items, and only then opens the board, since the game has to find both when it starts.
 * From there it taps a card's finish button, or calls its handler directly, and lets frames or
 * seconds pass. The checks made in the middle of a serve show that the data changes at once, while
 * the flight of items and rewards is only for show. A derived fixture does the same for daily
 * orders.
 */
#include <nlohmann/json.hpp>

#include "core/clock/global_timer.h"
#include "core/data/save_file.h"
#include "core/helpers/tool_helper.h"
#include "meta/orders/new_task_ui_controller.h"
#include "meta/orders/new_task_ui_item_controller.h"
#include "monetization/ads/ads_controller.h"
#include "tests/support/board_test.h"

namespace mg {
namespace {

using testing::ElementsAre;

// These must be ids of rows in the level order table: Ask matches on them, and an id without a row
// changes nothing and raises no error.
constexpr const char* kFirst = "0_8_1";
constexpr const char* kSecond = "0_8_2";
constexpr const char* kThird = "0_8_3";
constexpr int kOrderCoins = 5;
// The items fly in, the rewards fly out, the order closes.
constexpr double kServeSeconds = 2;

// The level's first two orders ask for what the test says and pay five coins each; no daily order is held
// unless the test gives one.
class OrderStripTest : public BoardTest {
 protected:
  // The third order asks for an item that no test here places, so it stays in the strip without
  // becoming ready or taking items from the other two.
  OrderStripTest() {
    save.CurrentTasks = {kFirst, kSecond, kThird};
    Ask(kThird, {{"5_1_5", "1"}});
    SetDailyOrders(nlohmann::json::array());
  }

  // Rewrites one order's needs and reward and overlays the whole table again. Needs are replaced,
  // not added to, so when a derived fixture or a test asks twice for the same id, the last call
  // wins.
  void Ask(const char* taskId, const std::vector<KeyValue>& needs) {
    // Parsed on the first call only. Later calls edit the same copy, so the overlay written below
    // carries the changes of each Ask so far and not just the latest.
    if (tasks_.is_null()) tasks_ = nlohmann::json::parse(ReadAsset("tables/task_data.json").value());
    for (nlohmann::json& row : tasks_) {
      if (row["TaskID"] != taskId) continue;
      row["CompleteCondition"] = nlohmann::json::array();
      for (const KeyValue& need : needs)
        row["CompleteCondition"].push_back({{"Key", need.Key}, {"Value", need.Value}});
      row["Rewards"] = {{{"Key", "Coin"}, {"Value", std::to_string(kOrderCoins)}}};
      // Emptied so that no unlock condition from the shipped row decides whether the order can be
      // used in the test.
      row["UnlockRequirements"] = nlohmann::json::array();
      row["BoardConfig"] = -1;
    }
    OverlayAsset("tables/task_data.json", tasks_.dump());
  }
  void SetDailyOrders(const nlohmann::json& rows) { OverlayAsset("tables/DailyTask.json", rows.dump()); }

  static NewTaskUIController& Strip() { return *NewTaskUIController::Instance(); }
  // Throws when the strip has no such card, so the test fails with the id in its message instead
  // of going on with a null pointer.
  static NewTaskUIItemController& Card(const std::string& taskId) {
    NewTaskUIItemController* card = Strip().GetNewTaskUIItemController(taskId);
    if (!card) throw std::runtime_error("no card for " + taskId);
    return *card;
  }
  // Reads and decodes the file anew at each call, so it shows only what has really been written; a
  // change still held in memory does not appear here.
  static GameData OnDisk() { return SaveFile::Decode(kSaveFile.ReadRaw()); }
  static int SellPrice(const std::string& id) { return Data().GetItemDataBase(id)->SellPrice; }
  // Works on decoded data, which has no running game behind it, so the amount is looked up among
  // the collectibles. No gold entry counts as 0.
  static int Gold(const GameData& data) {
    for (const Collectible& entry : data.collectibles) {
      if (entry.id == currency_id::kGold) return entry.amount;
    }
    return 0;
  }
  // Adds up both boards, so one "2_1_3" on each gives 2, and a result of 0 proves that the item
  // has left both. Items waiting in the queue are not counted.
  static int Count(const GameData& data, const std::string& id) {
    int count = 0;
    for (const ItemList* list : {&data.IIDOnBoard, &data.IIDOnBoard1}) {
      count += static_cast<int>(std::ranges::count(*list, id, [](const ItemPtr& item) { return item->ID; }));
    }
    return count;
  }

 private:
  nlohmann::json tasks_;
};

// However the game is left while the items are still in flight, the save holds the whole serve.
enum class Leaving { Save, Pause, Quit, GoHome };

class OrderStripLeaving : public OrderStripTest, public testing::WithParamInterface<Leaving> {
 protected:
  // Only the Save case writes the save by its own call; the other three count on the game to have
  // stored the serve by itself as it is left.
  void LeaveNow() {
    switch (GetParam()) {
      case Leaving::Save:
        return Data().SaveData(false);
      case Leaving::Pause:
        return Away(1);
      case Leaving::Quit:
        Restart();
        return RunFrames(1);
      case Leaving::GoHome:
        return Tap("Home");
    }
  }
};

// The order takes two of the three "2_1_3" and the one "3_1_1", so exactly one "2_1_3" must
// remain. The second order asks for something else, which keeps it from competing for these items.
TEST_P(OrderStripLeaving, FindsTheServeWholeOnDisk) {
  Ask(kFirst, {{"2_1_3", "2"}, {"3_1_1", "1"}});
  Ask(kSecond, {{"5_1_5", "1"}});
  Put("0_0", "2_1_3");
  Put("1_0", "2_1_3");
  Put("2_0", "3_1_1");
  Put("3_0", "2_1_3");
  OpenBoard();
  // The sell price is added once for each kind of item asked for, not for each unit: two "2_1_3"
  // are taken, yet their price enters the sum once.
  const int coins = 100 + kOrderCoins + SellPrice("2_1_3") + SellPrice("3_1_1");

  Tap(*Card(kFirst).BtnFinish);
  // Two frames are far less than kServeSeconds, so the game is left while the serve is still
  // playing.
  RunFrames(2);
  LeaveNow();

  const GameData disk = OnDisk();
  EXPECT_THAT(disk.DoneTasks, testing::Contains(kFirst));
  EXPECT_THAT(disk.CurrentTasks, testing::Not(testing::Contains(kFirst)));
  EXPECT_EQ(Count(disk, "2_1_3"), 1);
  EXPECT_EQ(Count(disk, "3_1_1"), 0);
  EXPECT_EQ(Gold(disk), coins);
}

// Gives each run a readable name in place of a number. The names are indexed by the enum's value,
// so they must stay in the order of Leaving, and a new enumerator needs its name at the same
// position.
std::string NameOf(const testing::TestParamInfo<Leaving>& info) {
  constexpr const char* kNames[] = {"Save", "Pause", "Quit", "GoHome"};
  return kNames[static_cast<int>(info.param)];
}

// A new way of leaving is tested only once it is listed here too.
INSTANTIATE_TEST_SUITE_P(Order, OrderStripLeaving,
                         testing::Values(Leaving::Save, Leaving::Pause, Leaving::Quit, Leaving::GoHome),
                         NameOf);

// Readiness is judged card by card, so one item lights both buttons at first. The serve of the
// first card has to claim the item straight away, or the second could be paid for the same one.
TEST_F(OrderStripTest, TwoCardsCannotBothBeServedFromOneItem) {
  Ask(kFirst, {{"2_1_3", "1"}});
  Ask(kSecond, {{"2_1_3", "1"}});
  Put("0_0", "2_1_3");
  OpenBoard();
  NewTaskUIItemController& first = Card(kFirst);
  NewTaskUIItemController& second = Card(kSecond);
  ASSERT_TRUE(first.BtnFinish->IsActive());
  ASSERT_TRUE(second.BtnFinish->IsActive());
  // A ready card still shows what it pays, with its button beside the rewards and within the card.
  const Rect card = first.node().WorldRect(), button = first.BtnFinish->WorldRect();
  EXPECT_TRUE(first.rewardHolder->IsActive());
  EXPECT_FALSE(button.Overlaps(first.rewardHolder->WorldRect()));
  EXPECT_FALSE(button.Overlaps(first.requireHolder->WorldRect()));
  EXPECT_TRUE(card.Contains(button) && card.Contains(first.rewardHolder->WorldRect()));

  Tap(*first.BtnFinish);
  EXPECT_FALSE(second.BtnFinish->IsActive()) << "the item is taken at once";
  second.OnBtnFinishClick();  // as a finger already on its button would
  RunFor(kServeSeconds);

  EXPECT_THAT(Saved().DoneTasks, testing::Contains(kFirst));
  EXPECT_THAT(Saved().CurrentTasks, testing::Contains(kSecond));
  EXPECT_EQ(Data().Gold(), 100 + kOrderCoins + SellPrice("2_1_3"));
  // The same card object must still be there: the refused click neither closes nor rebuilds it.
  EXPECT_EQ(Strip().GetNewTaskUIItemController(kSecond), &second);
  EXPECT_EQ(AdsController::Instance()->currentToMapCount, 1) << "the serve refused is not counted";
}

TEST_F(OrderStripTest, TheExperienceTokenIsHeardAsItReachesTheLevel) {
  Ask(kFirst, {{"2_1_3", "1"}});
  Put("0_0", "2_1_3");
  OpenBoard();
  // Drops the sounds made while the board opened, so that the check below hears only the serve.
  TakeSounds();
  Tap(*Card(kFirst).BtnFinish);
  RunFor(kServeSeconds);
  EXPECT_THAT(TakeSounds(), testing::Contains("sfx_collect_experience"));
}

// The order needs two units and each board holds one, so it can be served only by taking from both
// lists of the save.
TEST_F(OrderStripTest, AUnitOnTheOtherBoardLeavesThatBoard) {
  Ask(kFirst, {{"2_1_3", "2"}});
  Ask(kSecond, {{"5_1_5", "1"}});
  Put("0_0", "2_1_3");
  save.IIDOnBoard1.push_back(NewItem("2_1_3", Point(3, 3)));
  OpenBoard();

  Tap(*Card(kFirst).BtnFinish);
  RunFor(kServeSeconds);
  EXPECT_EQ(Count(Saved(), "2_1_3"), 0);
  EXPECT_EQ(Count(OnDisk(), "2_1_3"), 0);
  ExpectBoardMatchesSave();
}

// A daily order is added so that both kinds of card are present when the strip is built again. The
// container's children are counted beside the list of controllers, because a leftover node could
// stay on screen without being listed.
TEST_F(OrderStripTest, ASecondBuildAddsNoSecondSetOfCards) {
  Ask(kFirst, {{"2_1_3", "1"}});
  Ask(kSecond, {{"5_1_5", "1"}});
  SetDailyOrders({{{"GameTask",
                    {{"TaskID", "501_1_2"},
                     {"TaskType", 1},
                     {"CompleteCondition", {{{"Key", "3_1_1"}, {"Value", "1"}}}},
                     {"Rewards", {{{"Key", "Coin"}, {"Value", "3"}}}},
                     {"BoardConfig", -1}}},
                   {"ItemType", 2},
                   {"LevelUnlock", 1},
                   {"SetNo", 1},
                   {"TimeLimit", 600}}});
  Put("0_0", "2_1_3");
  OpenBoard();
  const size_t cards = Strip().taskItemControllers.size();
  ASSERT_TRUE(Strip().GetNewTaskUIItemController("501_1_2"));
  const size_t children = Strip().TaskContainer->ChildCount();

  Strip().SetUpData();
  EXPECT_EQ(Strip().taskItemControllers.size(), cards);
  EXPECT_EQ(Strip().TaskContainer->ChildCount(), children);
}

// A daily order of group 2, sets 1 to 3, asking for one "2_1_2" and paying three coins.
class DailyCardTest : public OrderStripTest {
 protected:
  // Both level orders ask for an item that is not placed, so whatever a test puts on the board can
  // go only to the daily order. The save holds set 2 of 3, which leaves a set above it to move up
  // to and one below to fall back to.
  DailyCardTest() {
    Ask(kFirst, {{"5_1_5", "1"}});
    Ask(kSecond, {{"5_1_5", "1"}});
    nlohmann::json rows = nlohmann::json::array();
    for (int set = 1; set <= 3; ++set) {
      rows.push_back({{"GameTask",
                       {{"TaskID", "daily_" + std::to_string(set)},
                        {"TaskType", 1},
                        {"CompleteCondition", {{{"Key", "2_1_2"}, {"Value", "1"}}}},
                        {"Rewards", {{{"Key", "Coin"}, {"Value", "3"}}}},
                        {"BoardConfig", -1}}},
                      {"ItemType", 2},
                      {"LevelUnlock", 1},
                      {"SetNo", set},
                      {"TimeLimit", kLimit}});
    }
    // Replaces the empty table that the base constructor, which runs first, has overlaid.
    SetDailyOrders(rows);
    save.SaveTime = ToolHelper::ConvertToUnixTime(*options.now);
    // A held order is stored as its id with the moment it began. That moment is the clock's
    // present time, so the order starts with its full limit.
    save.ListCurrentDailyTasks = {std::make_shared<KeyValue>("daily_2", NumberText(GameNowForSave()))};
  }
  static constexpr int kLimit = 600;

  // The clock's time counted from the start of the year 2000, the form in which the save keeps an
  // order's beginning. The time limit test subtracts it from GameNow() to get the seconds used.
  double GameNowForSave() const { return *options.now - DateTime(2000, 1, 1); }
  static std::vector<std::string> Held() {
    std::vector<std::string> ids;
    for (const HeldOrder& order : Saved().ListCurrentDailyTasks) ids.push_back(order->Key);
    return ids;
  }
};

// The second item is there so that a repeated click would have something to take. One item must be
// left, and the gold is 100 + 3 = 103: unlike a level order, a daily one adds no sell price. It
// moves on to set 3 and is not listed among the done tasks.
TEST_F(DailyCardTest, IsServedOnceThoughItsItemsAreThereTwice) {
  Put("0_0", "2_1_2");
  Put("1_0", "2_1_2");
  OpenBoard();
  NewTaskUIItemController& card = Card("daily_2");
  ASSERT_TRUE(card.BtnFinish->IsActive());

  Tap(*card.BtnFinish);
  RunFor(0.3);
  EXPECT_FALSE(card.BtnFinish->IsActive()) << "it serves";
  card.OnBtnFinishClick();
  RunFor(kServeSeconds);

  EXPECT_EQ(Count(Saved(), "2_1_2"), 1);
  EXPECT_EQ(Data().Gold(), 103);
  EXPECT_THAT(Held(), ElementsAre("daily_3"));
  EXPECT_THAT(OnDisk().DoneTasks, testing::Not(testing::Contains("daily_2")));
}

// The save made two frames into the serve already lacks the item, holds the three coins and names
// the next order. Letting the rest play out must then change nothing.
TEST_F(DailyCardTest, ASaveInTheMiddleOfItsServeHoldsTheWholeServe) {
  Put("0_0", "2_1_2");
  OpenBoard();
  Tap(*Card("daily_2").BtnFinish);
  RunFrames(2);
  Data().SaveData(false);

  const GameData disk = OnDisk();
  EXPECT_EQ(Count(disk, "2_1_2"), 0);
  EXPECT_EQ(Gold(disk), 103);
  ASSERT_EQ(disk.ListCurrentDailyTasks.size(), 1u);
  EXPECT_EQ(disk.ListCurrentDailyTasks[0]->Key, "daily_3");
  RunFor(kServeSeconds);
  EXPECT_THAT(Held(), ElementsAre("daily_3")) << "and the serve does not run twice";
  EXPECT_EQ(Data().Gold(), 103);
}

// Leaves about 2.5 of the 600 seconds, then runs until less than one is left. The serve lasts
// longer than that, so the limit passes while the items are in flight.
TEST_F(DailyCardTest, DoesNotRunOutWhileItServes) {
  Put("0_0", "2_1_2");
  OpenBoard();
  const auto left = [this] { return kLimit - (GameNow() - GameNowForSave()); };
  Away(left() - 2.5);
  // Its last second runs out while the items fly.
  RunUntil([&left] { return left() < 1; });
  // Makes sure the order is still open at the tap; otherwise the test would say nothing about
  // running out during a serve.
  ASSERT_GT(left(), 0);
  Tap(*Card("daily_2").BtnFinish);
  RunFor(kServeSeconds);

  EXPECT_THAT(Held(), ElementsAre("daily_3")) << "served, not timed out to a lower set";
  EXPECT_EQ(Data().Gold(), 103);
  EXPECT_TRUE(Strip().GetNewTaskUIItemController("daily_3"));
}

}  // namespace
}  // namespace mg
