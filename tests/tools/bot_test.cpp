/*
 * Lets the bot play boards laid out for one decision each, and checks the saved items, gold,
 * energy and orders rather than the moves themselves. The board tests put items down, open the
 * board and then call Move until a condition holds or the moves run out. The popup tests need no
 * board: they place named buttons in a bare scene and count which ones the bot presses.
 */
#include "tools/drive/bot.h"

#include "tests/support/board_test.h"
#include "tests/support/stage_test.h"

namespace mg {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The orders of level 8 ask for 3_1_5, for 8_1_4 with 5_1_4, and for 2_1_4.
class BotTest : public BoardTest {
 protected:
  // Made at the first call, which comes after the test has opened its board, and then kept, so one
  // bot plays the whole test.
  Bot& bot() { return bot_ ? *bot_ : bot_.emplace(driver()); }
  // Moves until `done` holds, at most so many times.
  bool MovesUntil(const std::function<bool()>& done, int moves = 10) {
    while (!done() && moves-- > 0) bot().Move();
    // Asked once more because the last move allowed may be the one that did it.
    return done();
  }
  static int CountOnBoard(const std::string& id) {
    return static_cast<int>(std::ranges::count(Saved().IIDOnBoard, id, &IngameItemData::ID));
  }

 private:
  std::optional<Bot> bot_;
};

// Two equal 5_1_4 could be merged, which would leave the order without the one it asks for. The
// single 8_1_3 has no partner yet, so the order cannot be served in the first three moves.
TEST_F(BotTest, KeepsWhatAnOrderAsksForAndServesIt) {
  Put("0_0", "5_1_4");
  Put("3_3", "5_1_4");
  Put("5_5", "8_1_3");
  OpenBoard();
  for (int move = 0; move < 3; ++move) bot().Move();
  EXPECT_EQ(CountOnBoard("5_1_4"), 2) << "an order asks for one";

  // The partner arrives on the open board: the two 8_1_3 merge into the 8_1_4, and serving the
  // order uses that up with one 5_1_4.
  Put("6_6", "8_1_3");
  ASSERT_TRUE(MovesUntil([] { return Data().IsDoneTask("0_8_2"); }));
  EXPECT_EQ(CountOnBoard("5_1_4"), 1);
  EXPECT_EQ(CountOnBoard("8_1_4"), 0);
}

TEST_F(BotTest, FreesACobwebbedItemByMergingOntoIt) {
  Put("0_0", "5_1_1");
  Put("4_4", "5_1_1", ITEM_STATUS::COBWEBBED);
  // An equal pair, but sealed in cartons: the bot must not count it as a merge.
  Put("6_6", "6_1_1", ITEM_STATUS::SEAL_CARTON);
  Put("7_6", "6_1_1", ITEM_STATUS::SEAL_CARTON);
  OpenBoard();
  bot().Move();
  EXPECT_EQ(IdAt("4_4"), "5_1_2");
  EXPECT_EQ(RecordAt("4_4")->ITEM_STATUS, ITEM_STATUS::NONE);
  // The free item is the one that moves; the result stays where the cobweb was.
  EXPECT_EQ(IdAt("0_0"), "");
  EXPECT_EQ(RecordAt("6_6")->ITEM_STATUS, ITEM_STATUS::SEAL_CARTON);
  EXPECT_EQ(RecordAt("7_6")->ITEM_STATUS, ITEM_STATUS::SEAL_CARTON);
}

// The board is full, so the generator has nowhere to drop an item until something is sold. Spent
// energy is the sign that it was tapped.
TEST_F(BotTest, SellsAnIdleItemToMakeRoomForAGenerator) {
  Put("4_3", "1_2_4");
  FillWith("10_1_7");
  OpenBoard();
  const int gold = Data().Gold(), energy = Data().Energy();
  ASSERT_TRUE(MovesUntil([=] { return Data().Energy() < energy; }, 4));
  // One of the two missing cells is the generator's; the other belonged to the item sold and now
  // holds what the generator dropped, so the board is full again.
  EXPECT_EQ(CountOnBoard("10_1_7"), Point::kCellCount - 2);
  EXPECT_GT(Data().Gold(), gold);
  EXPECT_EQ(Saved().IIDOnBoard.size(), size_t{Point::kCellCount});
}

TEST_F(BotTest, StoresWhatAnOrderWillWantAndTakesItOutWhenThereIsRoom) {
  Put("4_3", "1_2_4");
  Put("0_0", "3_1_1");
  // Cobwebbed filler cannot be moved away, so storing the 3_1_1, which an order for 3_1_5 will
  // need, is the way to free a cell.
  FillWith("10_1_7", ITEM_STATUS::COBWEBBED);
  OpenBoard();
  const int energy = Data().Energy();
  ASSERT_TRUE(MovesUntil([=] { return Data().Energy() < energy; }, 4));
  ASSERT_EQ(Saved().IIDInInventory.size(), 1u);
  EXPECT_EQ(Saved().IIDInInventory[0]->ID, "3_1_1");

  // Walks over a separate list, as DestroyItem takes items off the saved one.
  for (const ItemPtr& item : ItemList(Saved().IIDOnBoard)) {
    if (item->ID == "10_1_7") Board().DestroyItem(item);
  }
  ASSERT_TRUE(MovesUntil([] { return Saved().IIDInInventory.empty(); }, 4));
  EXPECT_GE(CountOnBoard("3_1_1") + CountOnBoard("3_1_2"), 1) << "back on the board, merged or not";
}

TEST_F(BotTest, WaitsForEnergyAwayFromTheGame) {
  Put("4_3", "1_2_4");
  std::ranges::find(save.collectibles, currency_id::kEnergy, &Collectible::id)->amount = 0;
  OpenBoard();
  const DateTime start = host().Clock().Now();
  bot().Move();
  // Energy comes back at one per 120 seconds, so filling up from zero takes MAX_ENERGY times that,
  // less a minute of slack. The host's clock is read because the wait is spent away from the game.
  EXPECT_GE(host().Clock().Now() - start, GameData::MAX_ENERGY * 120.0 - 60);
  EXPECT_GE(Data().Energy(), GameData::MAX_ENERGY - 1);
}

TEST_F(BotTest, SaysWhereItStoodWhenNothingMovesTheGameOn) {
  // A lone item with no partner and no generator leaves nothing to do, so level 9 is out of reach.
  Put("0_0", "2_1_1");
  OpenBoard();
  try {
    bot().Play(9);
    ADD_FAILURE() << "the bot should have given up";
  } catch (const DriverError& error) {
    // The message has to explain the standstill by itself: the level and scene, the buttons in
    // reach, the open orders and the items on the board.
    EXPECT_THAT(error.what(), HasSubstr("the bot stopped at level 8 in the scene Merge: nothing was served"));
    EXPECT_THAT(error.what(), HasSubstr("\"Storage\""));
    EXPECT_THAT(error.what(), HasSubstr("the orders asked for [\"3_1_5 x1\""));
    EXPECT_THAT(error.what(), HasSubstr("the board held [\"2_1_1\"]"));
  }
}

TEST_F(BotTest, KeepsOneRecipeContainerOfEachKindAndSellsTheRest) {
  for (const char* cell : {"0_0", "2_2", "4_4"}) Put(cell, "17_8_1");
  Put("6_6", "20_8_1");
  OpenBoard();
  ASSERT_TRUE(MovesUntil([] { return CountOnBoard("17_8_1") == 1; }, 6));
  // More moves after the goal, to show that the last container of a kind is not sold too.
  for (int move = 0; move < 3; ++move) bot().Move();
  EXPECT_EQ(CountOnBoard("17_8_1"), 1);
  EXPECT_EQ(CountOnBoard("20_8_1"), 1);
}

// The merge-chain popup names each chain's sources: what an oven bakes comes, through its container, from
// the generator that drops the container.
TEST_F(BotTest, TracesAChainBackToTheGeneratorItComesFrom) {
  struct Case {
    int generator, chain;
    bool leads;
  };
  OpenBoard();
  // The false cases recombine numbers from the true ones: 22 is reached from 9 but not from 1, and
  // 19 from 4 but not from 9.
  for (const auto [generator, chain, leads] :
       {Case{9, 22, true}, Case{4, 19, true}, Case{12, 13, true}, Case{1, 22, false}, Case{9, 19, false}}) {
    EXPECT_EQ(BoardSight::LeadsTo(generator, chain), leads) << generator << " to " << chain;
  }
}

struct Presses : Component, IClickHandler {
  void OnPointerClick(const PointerEvent&) override { ++count; }
  int count = 0;
};

class BotPopupTest : public StageTest {
 protected:
  Presses& AddButton(std::string name, float y) {
    return scene().AddChild(std::move(name)).At(0, y).Sized(300, 100).Add<Presses>();
  }
};

TEST_F(BotPopupTest, TakesWhatIsFreeAndOnlyClosesWhatSells) {
  Presses& claim = AddButton("Claim", -300);
  Presses& close = AddButton("Close", 300);
  Bot bot(driver());
  bot.Move();
  EXPECT_EQ(claim.count, 1) << "a free reward is taken before the popup closes";

  // These two names turn the same scene into a shop, where Claim is no longer taken for free.
  Presses& watch = AddButton("Watch", 0);
  Presses& buy = AddButton("Buy_bundle", 150);
  bot.Move();
  EXPECT_EQ(claim.count, 1) << "in a shop, a claim may cost coins or play a video";
  EXPECT_EQ(watch.count + buy.count, 0);
  // One press after two moves: the first move took the reward and left the popup open.
  EXPECT_EQ(close.count, 1);
}

}  // namespace
}  // namespace mg
