/*
 * Checks board rules at the functions that hold them, without opening a board. The ring walk runs
 * with no game at all, while the tests of inherited stock and of play history launch one first.
 * Play history is read back from the preferences, so the visits in that test build on each other.
 */
#include <numeric>

#include "board/grid/ring_walk.h"
#include "board/item/item_rules.h"
#include "board/play_history.h"
#include "core/rewards/reward_values.h"
#include "engine/host/prefs.h"
#include "tests/support/core_test.h"

namespace mg {
namespace {

using testing::ElementsAre;

TEST(RingWalkTest, GoesClockwiseFromTheRightAndReachesEveryCellButTheCentre) {
  const auto orderFrom = [](Point centre) {
    std::vector<int> free(Point::kCellCount);
    std::iota(free.begin(), free.end(), 0);
    std::vector<Point> order;
    // Each cell the walk returns is taken out of the free list, so the loop ends when only the
    // centre is left.
    while (const auto next = NearestFreePoint(centre, free))
      std::erase(free, order.emplace_back(*next).ToArrayIndex());
    EXPECT_THAT(free, ElementsAre(centre.ToArrayIndex()));
    return order;
  };
  std::vector<Point> middle = orderFrom({4, 3});
  // Ten cells cover the first ring of eight and the start of the second at {6, 3}.
  middle.resize(10);
  EXPECT_EQ(middle, (std::vector<Point>{
                        {5, 3}, {5, 4}, {4, 4}, {3, 4}, {3, 3}, {3, 2}, {4, 2}, {5, 2}, {6, 3}, {6, 4}}));
  EXPECT_EQ(orderFrom({0, 0}).back(), Point(8, 6));
  EXPECT_EQ(orderFrom({8, 6}).front(), Point(7, 6));
}

using BoardRulesTest = CoreTest;

TEST_F(BoardRulesTest, AMergedSourceInheritsWholeStacks) {
  Launch();
  using namespace item_kind;
  // Stock passes on in whole stacks. In the third case 3 and 2 drops at 2 per stack make two
  // stacks, hence 2 * 10 and 2 * 5. In the fourth, 0 and 1 make none: the producer gets 0, but the
  // taps still get one stack of 10. A new source gets 3 * 10 taps.
  const struct {
    int oldKind, oldPerStack, first, second, newKind;
    int tapStock, producerStock;
  } cases[] = {
      {kPlain, 0, 0, 0, kGenerator, 10, 5},      {kPlain, 0, 0, 0, kSource, 30, 5},
      {kGenerator, 2, 3, 2, kGenerator, 20, 10}, {kGenerator, 2, 0, 1, kGenerator, 10, 0},
      {kGenerator, 0, 4, 4, kGenerator, 10, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const ItemDataBase oldRow{
        .ItemType = c.oldKind, .DropPerStackSubType = c.oldPerStack, .NumberDropPerStack = c.oldPerStack};
    const ItemDataBase newRow{.ItemType = c.newKind,
                              .SubType = 1,
                              .DropPerStackSubType = 5,
                              .NumberDropPerStack = 10,
                              .MaxStack = 3};
    IngameItemData dragged, target, merged;
    dragged.CurrentItemCandrop = dragged.CurrentSubTypeItemCandrop = c.first;
    target.CurrentItemCandrop = target.CurrentSubTypeItemCandrop = c.second;
    InheritStock(merged, newRow, dragged, target, oldRow, 500);
    EXPECT_EQ(merged.CurrentItemCandrop, c.tapStock);
    EXPECT_EQ(merged.CurrentSubTypeItemCandrop, c.producerStock);
    EXPECT_EQ(merged.DropItemTimeStamp, 500);
  }
}

TEST_F(BoardRulesTest, AUseItemBeyondItsTablePaysTheLastValue) {
  EXPECT_EQ(RewardValues::GemItem.AtLevelOrLast(2), 3);
  EXPECT_EQ(RewardValues::GemItem.AtLevelOrLast(9), 16);
}

TEST_F(BoardRulesTest, ThePlayHistoryCountsDaysSinceTheFirstVisitAndDaysPlayed) {
  Launch();
  const auto visitAfter = [this](int days) {
    Skip(days * kSecondsPerDay);
    ReportPlayHistory();
    // The fallback of -1 tells a preference that was not written from a stored 0.
    return std::pair(Prefs::GetInt("retent_typecount", -1), Prefs::GetInt("days_playedcount", -1));
  };
  EXPECT_EQ(visitAfter(0), std::pair(0, 0));
  EXPECT_EQ(visitAfter(0), std::pair(0, 0));
  EXPECT_EQ(visitAfter(300), std::pair(300, 1));
  EXPECT_EQ(visitAfter(10), std::pair(305, 2)) << "from day 360 to day 5";
}

}  // namespace
}  // namespace mg
