/*
 * Checks what gives items or resources on the board: tapped generators and boxes, a producer that
 * lays by itself, a recipe that turns into an oven, timed chests and items used for a reward. The
 * tests lay out pieces, open the board, then tap, move or let time pass, and compare cells, stock
 * and energy, which starts at 100. Records fetched from the open board are the live ones, so a
 * test can set a stock by writing to them. They have to be fetched again after a restart.
 */
#include "core/clock/global_timer.h"
#include "tests/support/board_test.h"

namespace mg {
namespace {

using enum ITEM_EFFECT;
using testing::Contains;
using testing::ElementsAre;

class BoardSourcesJourney : public BoardTest {
 protected:
  // The row is dereferenced unchecked, so the id must exist in the item table.
  static const ItemDataBase& Row(const std::string& id) { return *Data().GetItemDataBase(id); }
  static int ItemCount() { return static_cast<int>(Saved().IIDOnBoard.size()); }
};

TEST_F(BoardSourcesJourney, AGeneratorFollowsItsScriptRunsDryAndRecharges) {
  Put("4_3", "1_2_4");
  // The key is the generator's id without its last number, and the two entries are its first two
  // drops, in order.
  save.ListInitItemIDs = {{"1_2", {"5_1_1", "6_1_1"}}};
  OpenBoard();
  const ItemPtr fridge = RecordAt("4_3");
  EXPECT_EQ(fridge->CurrentItemCandrop, Row("1_2_4").MaxItemCanDrop());
  // Three drops cover both scripted ones and one from the table, and leave the fourth tap with
  // nothing.
  fridge->CurrentItemCandrop = 3;
  fridge->DropItemTimeStamp = GameNow();

  Tap("4_3");
  EXPECT_EQ(ItemCount(), 1) << "the first tap only selects";
  Use("4_3", 3);
  EXPECT_EQ(IdAt("5_3"), "5_1_1");
  EXPECT_EQ(IdAt("5_4"), "6_1_1");
  // The script is used up, so this drop is drawn from the table and can only be checked for
  // belonging there.
  EXPECT_TRUE(FindKey(Row("1_2_4").DropItem, IdAt("4_4")));
  EXPECT_EQ(Data().Energy(), 97);

  Use("4_3");
  EXPECT_THAT(TakeSounds(), Contains("sfx_cant_spawn"));
  EXPECT_TRUE(Shows("4_3", goRecharging));
  EXPECT_FALSE(Shows("4_3", effCanDrop));
  EXPECT_EQ(Data().Energy(), 97);
  RunFor(1.1);
  EXPECT_FALSE(Shows("4_3", goRecharging));
  EXPECT_TRUE(IsShown("4_3/clock_fill"));

  Pass(Row("1_2_4").StackRecharge);
  // One recharge brings one stack's worth of drops.
  EXPECT_EQ(fridge->CurrentItemCandrop, Row("1_2_4").NumberDropPerStack);
  EXPECT_TRUE(Shows("4_3", effCanDrop));
  EXPECT_FALSE(IsShown("4_3/clock_fill"));
  ExpectBoardMatchesSave();
}

TEST_F(BoardSourcesJourney, NothingIsSpentWithoutRoomOrEnergy) {
  Put("0_0", "1_2_4");
  // The coin holds the one cell that can be freed; sealed cartons fill the rest.
  Put("8_6", item_id::kCoin);
  FillWith("2_1_1", ITEM_STATUS::SEAL_CARTON);
  OpenBoard();
  const int stock = RecordAt("0_0")->CurrentItemCandrop;

  Use("0_0");
  EXPECT_TRUE(Shows("0_0", goFull));
  EXPECT_EQ(Data().Energy(), 100);

  Data().SetEnergy(0);
  Data().ActiveInfinityEnergy(10);
  // The flag is not set at once, so the game has to run until it is.
  RunUntil([] { return Data().IsInfinityEnergy; });
  Use("8_6");
  Use("0_0");
  ASSERT_NE(IdAt("8_6"), "") << "unlimited energy pays, and the far corner is found";

  // Clears the far corner again and lets the unlimited energy run out, so that room is there and
  // lack of energy alone stops the next tap.
  Board().DestroyItem(RecordAt("8_6"));
  Pass(10);
  Use("0_0");
  // The one drop missing is the one made under unlimited energy.
  EXPECT_EQ(RecordAt("0_0")->CurrentItemCandrop, stock - 1);
  EXPECT_EQ(Data().Energy(), 0);
}

TEST_F(BoardSourcesJourney, BoxesAreTappedEmptyAndVanish) {
  Put("0_0", "2_1_1");
  OpenBoard();
  const struct {
    const char* id;
    int energyPerDrop;
    ITEM_STATUS drops;
  } boxes[] = {{"101_3_1", 1, ITEM_STATUS::NONE},
               {"102_5_1", 1, ITEM_STATUS::COBWEBBED},
               {"203_7_1", 0, ITEM_STATUS::NONE}};
  for (const auto& box : boxes) {
    SCOPED_TRACE(box.id);
    // Read afresh for each box, because the drops of the earlier ones stay on the board.
    const int energy = Data().Energy(), items = ItemCount(), stock = Row(box.id).MaxItemCanDrop();
    Put("4_3", box.id);
    Use("4_3", stock);
    EXPECT_EQ(IdAt("4_3"), "");
    EXPECT_EQ(ItemCount(), items + stock);
    EXPECT_EQ(Saved().IIDOnBoard.back()->ITEM_STATUS, box.drops);
    EXPECT_EQ(Data().Energy(), energy - stock * box.energyPerDrop);
    ExpectBoardMatchesSave();
  }
}

TEST_F(BoardSourcesJourney, AHenLaysByHerselfAndWaitsForRoom) {
  Put("0_0", "15_2_4");
  Put("1_0", "2_1_1");
  Put("1_1", "3_1_1");
  OpenBoard();
  EXPECT_EQ(IdAt("0_1"), "16_1_1");
  // One lay is left, held back by the lack of a free neighbour.
  EXPECT_EQ(RecordAt("0_0")->CurrentSubTypeItemCandrop, 1);

  Move("1_0", "5_5");
  EXPECT_EQ(IdAt("1_0"), "16_1_1");
  EXPECT_THAT(TakeSounds(), Contains("sfx_spawn_auto"));
  // The stock is spent by now, so the freed cell stays empty until the recharge below.
  Move("1_1", "6_6");
  EXPECT_EQ(IdAt("1_1"), "");

  Pass(Row("15_2_4").SubTypeRecharge);
  EXPECT_EQ(IdAt("1_1"), "16_1_1");
  EXPECT_EQ(Data().Energy(), 100);
}

TEST_F(BoardSourcesJourney, ARecipeBecomesAnOvenThatBakesWhileTheGameIsClosed) {
  Put("4_3", "17_8_1");
  Put("0_0", "3_1_2");
  Put("1_0", "3_1_2");
  OpenBoard();
  EXPECT_FALSE(IsShown("WishGranted_00"));
  // Merging the two makes the ingredient that the recipe asks for.
  Move("0_0", "1_0");
  EXPECT_TRUE(IsShown("WishGranted_00"));

  Move("1_0", "4_3");
  ASSERT_EQ(IdAt("4_3"), "18_9_1");
  Use("4_3");
  EXPECT_EQ(ItemCount(), 1) << "the ingredient is gone and nothing is ready yet";
  EXPECT_FALSE(IsShown("RecipeMarker"));

  const int baking = Row("18_9_1").StackRecharge, portions = Row("18_9_1").MaxItemCanDrop();
  // Half of the baking passes with the game closed, the other half on the open board.
  Restart(baking / 2);
  EnterBoard();
  EXPECT_EQ(RecordAt("4_3")->UnlockStart, unlock_state::kRunning);
  Pass(baking / 2);
  EXPECT_THAT(TakeSounds(), Contains("sfx_oven_complete"));
  Use("4_3", portions);
  EXPECT_EQ(IdAt("4_3"), "");
  EXPECT_EQ(ItemCount(), portions);
  EXPECT_EQ(Data().Energy(), 100 - portions);
}

TEST_F(BoardSourcesJourney, OneChestRunsAtATimeAndItsDropsAreFree) {
  const ItemPtr chest = Put("4_3", "107_6_1");
  chest->UnlockStart = unlock_state::kRunning;
  // A running chest needs its state, its start time and the save's CurrentUnlockChest to agree, so
  // all three are set.
  chest->DropItemTimeStamp = *options.now - DateTime(2000, 1, 1);
  save.CurrentUnlockChest = chest->InstanceID;
  Put("0_0", "107_6_2");
  OpenBoard();
  Use("4_3");
  EXPECT_EQ(ItemCount(), 2);
  EXPECT_FALSE(Shows("0_0", goCanOpen));

  Pass(Row("107_6_1").StackRecharge);
  EXPECT_TRUE(Shows("0_0", goCanOpen));
  EXPECT_TRUE(Shows("4_3", effChestCanDrop));
  Use("4_3", Row("107_6_1").MaxItemCanDrop());
  EXPECT_EQ(IdAt("4_3"), "");
  // The 1 is the second chest, still unopened.
  EXPECT_EQ(ItemCount(), 1 + Row("107_6_1").MaxItemCanDrop());
  EXPECT_EQ(Data().Energy(), 100);
}

TEST_F(BoardSourcesJourney, EachUseItemPaysOnItsSecondTap) {
  Put("0_0", "202_4_2");
  Put("1_0", "204_4_4");
  Put("2_0", "206_4_3");
  Put("3_0", "210_4_1");
  Put("4_0", "211_4_1");
  Put("5_0", "209_4_3");
  Put("4_4", "1_2_4");
  OpenBoard();
  const ItemPtr fridge = RecordAt("4_4");
  // Emptied, so that drops found later can only come from the skipped time.
  fridge->CurrentItemCandrop = fridge->Stack = 0;
  fridge->DropItemTimeStamp = GameNow();

  for (const char* cell : {"0_0", "1_0", "2_0", "3_0", "4_0", "5_0"}) Use(cell);
  EXPECT_EQ(Data().Energy(), 106);
  EXPECT_EQ(Data().Gold(), 120);
  EXPECT_EQ(Data().Gem(), 107);
  EXPECT_TRUE(Data().IsInfinityEnergy);
  EXPECT_EQ(Saved().InventorySlot, 3) << "a slot only counts when it is bought";
  EXPECT_GT(fridge->CurrentItemCandrop, 0) << "two minutes were skipped";
  EXPECT_THAT(Saved().IIDOnBoard, ElementsAre(fridge));
  EXPECT_FALSE(Board().CurrentSelectedItem);
}

}  // namespace
}  // namespace mg
