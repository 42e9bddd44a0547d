/*
 * Merges plain items on an open board and checks the bubbles that come of it, first which ones
 * appear and then how they break, are held, dragged or pointed out. The fixture puts down one pair
 * to merge and holds rules under which a bubble is certain; a test changes the rules and the save,
 * passes the rules to SetBubbleRules and only then opens the board. Results are read mostly from
 * the save, in the order of its item list.
 */
#include "board/item/item_controller.h"
#include "core/clock/global_timer.h"
#include "tests/support/board_test.h"

namespace mg {
namespace {

using testing::Contains;
using testing::ElementsAreArray;

class BubblesTest : public BoardTest {
 protected:
  BubblesTest() {
    Put("0_0", "10_1_1");
    Put("4_3", "10_1_1");
  }
  static std::vector<std::string> Bubbles() {
    std::vector<std::string> ids;
    for (const ItemPtr& item : Saved().IIDOnBoard) {
      if (item->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE) ids.push_back(item->ID);
    }
    return ids;
  }

  // Every merge of plain items gives a copy in a bubble.
  DoubleBubbleConfig rules{.UnlockLevelID = 1, .PerLevel = {100}, .Max = {100}, .MaxDoubleBubble = 2};
};

struct BonusCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing; they work
  // only on the rules and save handed to them.
  void (*arrange)(DoubleBubbleConfig& rules, GameData& save);
  std::vector<std::string> bubbles;
};

// The name becomes the suffix of the test's name, so it must be unique and made of letters, digits
// or underscores.
void PrintTo(const BonusCase& bonus, std::ostream* out) { *out << bonus.name; }

class BonusDropTest : public BubblesTest, public testing::WithParamInterface<BonusCase> {};

TEST_P(BonusDropTest, OfAMerge) {
  GetParam().arrange(rules, save);
  SetBubbleRules(rules);
  OpenBoard();
  Move("0_0", "4_3");
  EXPECT_THAT(Bubbles(), ElementsAreArray(GetParam().bubbles));
}

// A time skip takes the place of the copy, so 209_4_1 stands alone, while a lucky gift comes on
// top of it and leaves two bubbles.
const BonusCase kBonusCases[] = {
    {"Copy", [](auto&, auto&) {}, {"10_1_2"}},
    {"LevelTooLow", [](auto& rules, auto&) { rules.UnlockLevelID = 9; }, {}},
    {"ListedAsNever", [](auto& rules, auto&) { rules.NoneDropBubble = {"10_1_2"}; }, {}},
    {"TooManyAlready", [](auto& rules, auto&) { rules.MaxDoubleBubble = 0; }, {}},
    {"TimeSkip", [](auto& rules, auto&) { rules.Change209_4_1_Percent = 100; }, {"209_4_1"}},
    {"TimeSkipBeforeTheTutorial",
     [](auto& rules, auto& save) {
       // The gift is certain here, yet with the tutorial still to come the merge gives the time
       // skip alone.
       rules.LuckyGiftPercent = 100;
       std::erase(save.Tutorials, "tutorialDoubBubble");
     },
     {"209_4_1"}},
    {"CopyWhileALargerTimeSkipIsOnTheOtherBoard",
     [](auto& rules, auto& save) {
       rules.Change209_4_1_Percent = 100;
       save.IIDOnBoard1 = {NewItem("209_4_3")};
     },
     {"10_1_2"}},
    {"LuckyGift", [](auto& rules, auto&) { rules.LuckyGiftPercent = 100; }, {"10_1_2", "300_1_1"}},
};
INSTANTIATE_TEST_SUITE_P(Board, BonusDropTest, testing::ValuesIn(kBonusCases),
                         testing::PrintToStringParamName());

TEST_F(BubblesTest, ABubbleBlocksItsLikeUntilItBreaksAndAVideoHoldsIt) {
  SetBubbleRules(rules);
  Put("0_1", "10_1_1");
  Put("0_2", "10_1_1");
  OpenBoard();
  Move("0_0", "4_3");
  Move("0_1", "0_2");
  // Both merges make 10_1_2. The rules allow two bubbles, so it is the bubble already there that
  // holds back the second, not the limit.
  ASSERT_EQ(Bubbles().size(), 1u);

  const double born = RecordAt("5_3")->BubbleTimeStamp;
  RunUntil([&] { return GameNow() >= born + 58; }, 70);
  EXPECT_EQ(IdAt("5_3"), "10_1_2");
  ItemAt("5_3")->SetWatchingAdsBubble(true);
  // This reaches at least 61 seconds of age with the item still there; once the hold ends, 1.1
  // seconds are enough for it to turn into a coin.
  RunFor(3);
  EXPECT_EQ(IdAt("5_3"), "10_1_2");
  ItemAt("5_3")->SetWatchingAdsBubble(false);
  RunFor(1.1);
  EXPECT_EQ(IdAt("5_3"), item_id::kCoin);
  EXPECT_THAT(TakeSounds(), Contains("sfx_bubble_break"));
  EXPECT_FALSE(Data().IsContainInListBubbleID("10_1_2"));
}

TEST_F(BubblesTest, OneThatBreaksUnderTheFingerCanStillBeDropped) {
  SetBubbleRules(rules);
  Put("8_6", "3_1_1", ITEM_STATUS::DOUBLE_BUBBLE);
  OpenBoard();
  EXPECT_EQ(IdAt("8_6"), item_id::kCoin) << "it ran out while the player was away";

  Move("0_0", "4_3");
  const Vec2 target = driver().Locate("8_6");
  driver().Down(driver().Locate("5_3"));
  driver().Move(target);
  // The finger stays down while the bubble runs out, so what is dropped is a coin, and it merges
  // with the coin on 8_6 into 204_4_2.
  RunFor(62);
  driver().Up();
  RunFor(kSettle);
  EXPECT_EQ(IdAt("8_6"), "204_4_2");
  ExpectBoardMatchesSave();
}

TEST_F(BubblesTest, TheFirstBubblesTutorialPointsWhereTheBubbleComesToRest) {
  rules.LuckyGiftPercent = 100;
  std::erase(save.Tutorials, "tutorialDoubBubble");
  SetBubbleRules(rules);
  OpenBoard();
  Drag("0_0", "4_3");
  RunFor(1);
  const auto bubble =
      std::ranges::find(Saved().IIDOnBoard, ITEM_STATUS::DOUBLE_BUBBLE, &IngameItemData::ITEM_STATUS);
  ASSERT_NE(bubble, Saved().IIDOnBoard.end());
  ASSERT_NE((*bubble)->Point, Point("4_3")) << "it pops out onto a neighbour";

  // The saved point is where the bubble ends up, so markers set from a position in mid-flight
  // would miss this cell.
  const Vec2 cell = Find(fmt::format("{}_{}", (*bubble)->Point.X, (*bubble)->Point.Y)).WorldRect().Centre();
  for (const char* marker : {"Focus", "TapHere"}) {
    const Node* shown = Find("TutorialBubble").Find(marker);
    ASSERT_TRUE(shown && shown->IsShown()) << marker;
    EXPECT_LT(glm::distance(shown->WorldRect().Centre(), cell), 1) << marker;
  }
}

}  // namespace
}  // namespace mg
