/*
 * Plays whole drags and taps on the board through a simulated pointer, then checks what a player
 * would see and hear, and what the save holds. A journey seeds the save, opens the board, makes
 * its gestures, lets the slides finish and compares IDs, statuses, effects or sounds. Order
 * matters: what is put in before OpenBoard gets loaded with it, and TakeSounds has to clear the
 * earlier sounds before the gesture whose sounds are judged.
 */
#include "core/audio/audio_controller.h"
#include "engine/draw/draw_order.h"
#include "engine/host/random.h"
#include "tests/support/board_test.h"
#include "ui/hud/top_bar_controller.h"

namespace mg {
namespace {

using enum ITEM_STATUS;
using testing::Contains;

class BoardDragJourney : public BoardTest {
 protected:
  Vec2 At(std::string_view cell) { return Find(cell).WorldPosition() * stage().PixelScale(); }
  // Every waypoint is a move of its own, so the board sees the cells passed on the way and not
  // just the last one.
  void DragThrough(std::string_view from, std::initializer_list<Vec2> way) {
    driver().Down(At(from));
    for (const Vec2 point : way) driver().Move(point);
    driver().Up();
    RunFor(kSettle);
  }
  // The cells whose items draw something, from the first drawn to the last.
  std::vector<std::string> DrawnCells() {
    Node& grid = Find("Grid");
    DrawOrder order;
    order.Collect(grid);
    std::vector<std::string> cells;
    for (const DrawOrder::Entry& entry : order.Entries()) {
      // Climbs from the drawn node to the cell directly under the grid, and ends in null for a
      // node outside it. A cell's own drawing is skipped, and a cell with several drawn parts is
      // listed once, at its first.
      const Node* cell = entry.node;
      while (cell && cell->Parent() != &grid) cell = cell->Parent();
      if (cell && cell != entry.node && std::ranges::find(cells, cell->name) == cells.end())
        cells.push_back(cell->name);
    }
    return cells;
  }
};

TEST_F(BoardDragJourney, MovesSwapsAndMergesAndFindsItTheSameAfterARestart) {
  Put("0_0", "2_1_1");
  Put("4_3", "2_1_1");
  Put("6_3", "3_1_1");
  OpenBoard();

  Move("0_0", "1_5");
  EXPECT_EQ(IdAt("0_0"), "");
  EXPECT_TRUE(Shows("1_5", ITEM_EFFECT::goSelected));

  Move("1_5", "6_3");
  EXPECT_EQ(IdAt("6_3"), "2_1_1");
  EXPECT_EQ(IdAt("7_3"), "3_1_1") << "pushed to the nearest free cell, not to where the drag began";

  TakeSounds();
  Move("6_3", "4_3");
  EXPECT_EQ(IdAt("4_3"), "2_1_2");
  EXPECT_THAT(TakeSounds(), Contains("sfx_merge_01"));
  EXPECT_EQ(Board().GetCurrentUnlockItemLevel(2), 2);
  // Three items less the one used up by the merge.
  EXPECT_EQ(Board().ItemControllers.size(), 2u);
  ExpectBoardMatchesSave();

  const std::string before = ToJson(Saved().IIDOnBoard);
  Restart();
  EnterBoard();
  EXPECT_EQ(ToJson(Saved().IIDOnBoard), before);
  ExpectBoardMatchesSave();
}

// A record of the highest levels with an entry that does not read, whether it came from the save (which
// drops it at load) or is in memory: the merge happens whole, and the board still matches the save.
TEST_F(BoardDragJourney, AMergeIsWholeWhateverTheRecordOfLevelsHolds) {
  Put("0_0", "2_1_1");
  Put("1_0", "2_1_1");
  Put("2_0", "2_1_2");
  Put("3_0", "2_1_2");
  save.CurrentUnlockItemLevel = {{"abc", "x"}, {"2", "2"}};
  OpenBoard();
  EXPECT_THAT(Saved().CurrentUnlockItemLevel, testing::ElementsAre(KeyValue{"2", "2"}));
  Move("0_0", "1_0");
  // The unreadable entry goes in front of the good one under the same key, so a search from the
  // start meets it first. The merge to 2_1_3 still has to raise the level from 2 to 3.
  Saved().CurrentUnlockItemLevel.insert(Saved().CurrentUnlockItemLevel.begin(), {"2", "y"});
  Move("2_0", "3_0");
  EXPECT_EQ(IdAt("1_0"), "2_1_2");
  EXPECT_EQ(IdAt("3_0"), "2_1_3");
  EXPECT_EQ(Board().GetCurrentUnlockItemLevel(2), 3);
  ExpectBoardMatchesSave();
}

TEST_F(BoardDragJourney, ACellIsDrawnOverItsNeighboursWhileItsItemSlidesAndTakesItsPlaceBackAfter) {
  // Neighbours that swap rather than merge.
  for (const char* cell : {"0_0", "0_1", "2_0"}) Put(cell, "2_1_1");
  for (const char* cell : {"0_2", "1_0", "1_1"}) Put(cell, "3_1_1");
  OpenBoard();
  const auto inBuildOrder = [](std::vector<std::string> cells) {
    std::ranges::sort(cells, {}, [](const std::string& cell) { return Point(cell).ToArrayIndex(); });
    return cells;
  };
  const auto sliding = [](const std::string& cell) { return !ItemAt(cell)->node().touchable; };
  EXPECT_EQ(DrawnCells(), inBuildOrder(DrawnCells()));

  // The item pushed out of 1_0 is still on its way when the next drag ends.
  Drag("0_0", "1_0");
  Drag("0_2", "0_1");
  const std::vector<std::string> drawn = DrawnCells();
  ASSERT_GE(std::ranges::count_if(drawn, sliding), 3) << "slides that overlap";
  // From the first sliding cell to the end, all must be sliding: rest, slide, slide passes, while
  // rest, slide, rest fails. With no slides the range would be empty and pass, hence the count
  // above.
  EXPECT_TRUE(std::all_of(std::ranges::find_if(drawn, sliding), drawn.end(), sliding))
      << "cells that items slide into are drawn over the rest: " << testing::PrintToString(drawn);
  Drag("2_0", "1_1");
  RunFor(kSettle);
  EXPECT_EQ(DrawnCells(), inBuildOrder(DrawnCells()));
}

TEST_F(BoardDragJourney, TheItemStaysUnderTheFingerAndGoesHomeWhenTheDragComesToNothing) {
  Put("2_2", "2_1_1");
  Put("5_2", "3_1_1", SEAL_CARTON);
  OpenBoard();
  Node& item = ItemAt("2_2")->node();

  // Press and move carry the same offset from the cell centres, so the item's own centre reaches
  // that of 6_5 only if the grip is kept.
  const Vec2 grip(20, -15);
  driver().Down(At("2_2") + grip);
  driver().Move(At("6_5") + grip);
  RunFor(kSettle);
  EXPECT_LT(glm::distance(item.WorldPosition(), Find("6_5").WorldPosition()), 1);

  stage().SetFocused(false);
  stage().SetFocused(true);
  driver().Up();
  RunFor(kSettle);
  EXPECT_EQ(IdAt("2_2"), "2_1_1") << "after the window lost the focus";

  DragThrough("2_2", {At("2_0"), At("2_0") - Vec2(0, 600)});
  EXPECT_LT(glm::distance(item.WorldPosition(), Find("2_2").WorldPosition()), 1) << "let go off the board";

  // Unlike the drag off the board, which went home even after crossing the free 2_0, a release on
  // the carton at 5_2 falls back to 4_2.
  DragThrough("2_2", {At("3_2"), At("4_2"), At("5_2")});
  EXPECT_EQ(IdAt("4_2"), "2_1_1") << "let go on a carton: the last cell that would have it";
  ExpectBoardMatchesSave();
}

TEST_F(BoardDragJourney, BubblesAndLastLevelsSwapAndHighMergesThrowACoin) {
  Put("0_0", "2_1_7");
  Put("1_0", "2_1_7");
  Put("4_4", "2_1_8");
  Put("6_6", "3_1_1");
  OpenBoard();

  Move("0_0", "1_0");
  EXPECT_EQ(IdAt("2_0"), item_id::kCoin);
  EXPECT_TRUE(Shows("1_0", ITEM_EFFECT::goMax));
  Move("1_0", "4_4");
  EXPECT_EQ(Data().CountItem("2_1_8"), 2);

  // The bubble shares its ID with the item at 6_6, so the checks compare records, not IDs. First
  // it is dropped on the plain item, which is pushed to 7_6, then the plain item is dropped on it;
  // neither way merges.
  const ItemPtr bubble = Put("8_6", "3_1_1");
  bubble->ITEM_STATUS = DOUBLE_BUBBLE;
  Move("8_6", "6_6");
  EXPECT_EQ(RecordAt("6_6"), bubble);
  Move("7_6", "6_6");
  EXPECT_EQ(RecordAt("7_6"), bubble);
  ExpectBoardMatchesSave();
}

TEST_F(BoardDragJourney, MergesOpenCartonsAndFreeCobwebs) {
  Put("0_0", "2_1_1");
  Put("4_3", "2_1_1", COBWEBBED);
  Put("5_3", "2_1_2", SEAL_CARTON);
  Put("4_2", "1_2_4", SEAL_TO_NONE);
  Put("5_4", "3_1_1", SEAL_CARTON);
  OpenBoard();

  Tap("5_3");
  EXPECT_FALSE(Board().CurrentSelectedItem);
  Move("4_3", "0_0");
  EXPECT_EQ(IdAt("4_3"), "2_1_1") << "a cobweb holds its item";

  // Merging into the cobweb frees the result and opens the cells beside it by one step: the carton
  // at 5_3 becomes a cobweb and 4_2 becomes free. 5_4 touches 4_3 only at a corner.
  Move("0_0", "4_3");
  EXPECT_EQ(RecordAt("4_3")->ITEM_STATUS, NONE);
  EXPECT_EQ(RecordAt("5_3")->ITEM_STATUS, COBWEBBED);
  EXPECT_EQ(RecordAt("5_4")->ITEM_STATUS, SEAL_CARTON) << "only side neighbours open";
  EXPECT_TRUE(Shows("4_2", ITEM_EFFECT::effCanDrop)) << "the fridge is free and stocked at once";

  Move("4_3", "5_3");
  EXPECT_EQ(IdAt("5_3"), "2_1_3");
  EXPECT_FALSE(Shows("5_3", ITEM_EFFECT::goImgEffect));
  EXPECT_EQ(RecordAt("5_4")->ITEM_STATUS, COBWEBBED);
  ExpectBoardMatchesSave();
}

// The board and the top bar play their sounds by name, from the audio's table: a name taken off it is silent.
TEST_F(BoardDragJourney, TheBoardPlaysItsSoundsByNameFromTheTable) {
  for (const char* cell : {"0_0", "1_0", "0_1", "1_1"}) Put(cell, "2_1_1");
  Put("4_3", "1_2_4");
  OpenBoard();
  const auto play = [&](std::string_view from, std::string_view to) {
    TakeSounds();
    Move(from, to);
    Use("4_3");
    TopBarController::Instance()->SpawnEarnGoldEffect(Vec2(0), 1);
    RunFor(kSettle);
    return TakeSounds();
  };
  const std::vector<std::string> named = {"sfx_merge_01", "sfx_spawn_manual", "sfx_collect_coins"};
  // A reference to the live table, so erasing works on the controller's own list. The copy puts
  // the names back, and the second round, on a fresh pair, shows that the silence came from the
  // table.
  std::vector<std::string>& table = AudioController::Instance()->soundGameplays;
  const std::vector<std::string> shipped = table;
  for (const std::string& sound : named) std::erase(table, sound);
  const std::vector<std::string> heard = play("0_0", "1_0");
  for (const std::string& sound : named) EXPECT_THAT(heard, testing::Not(Contains(sound)));
  table = shipped;
  EXPECT_THAT(play("0_1", "1_1"), testing::IsSupersetOf(named));
}

TEST_F(BoardDragJourney, AHenDoesNotLayOnTheCellOfALiftedItem) {
  Put("0_0", "2_1_1");
  Put("1_1", "15_2_4");
  FillWith("3_1_1", SEAL_CARTON);
  OpenBoard();
  ASSERT_GT(RecordAt("1_1")->CurrentSubTypeItemCandrop, 0);

  driver().Down(At("0_0"));
  driver().Move(At("0_0") - Vec2(0, 600));
  // The drop check is called by hand while the item is held off the board, the moment when its
  // cell could be taken for empty. After the release the item has to be back in that cell.
  Board().CheckSubTypeDrop();
  RunFor(kSettle);
  driver().Up();
  RunFor(kSettle);
  EXPECT_EQ(IdAt("0_0"), "2_1_1");
  ExpectBoardMatchesSave();
}

TEST_F(BoardDragJourney, HastyFingersNeverPartTheBoardFromTheSave) {
  SetBubbleRules(
      {.UnlockLevelID = 1, .PerLevel = {20}, .Max = {60}, .LuckyGiftPercent = 50, .MaxDoubleBubble = 3});
  const char* ids[] = {"1_2_4",   "1_2_4",   "15_2_4",  "15_2_4",  "17_8_1",  "3_1_3",
                       "3_1_3",   "101_3_1", "101_3_1", "102_5_1", "203_7_1", "209_4_5",
                       "209_4_5", "2_1_1",   "2_1_1",   "2_1_1",   "2_1_1",   "2_1_2"};
  for (int i = 0; i < std::ssize(ids); ++i) save.IIDOnBoard.push_back(NewItem(ids[i], Point(i * 2)));
  for (const char* cell : {"7_1", "7_3", "7_5"}) Put(cell, "2_1_2", SEAL_CARTON);
  OpenBoard();
  Data().SetEnergy(10000);

  const auto anyCell = [&] {
    return Random::Pick(Board().ItemHolders)->GetPosition() * stage().PixelScale();
  };
  for (int round = 0; round < 400 && !HasFailure(); ++round) {
    const IItem& item = *Random::Pick(Board().ItemControllers);
    const Vec2 from = item.node().WorldPosition() * stage().PixelScale();
    // Rounds take turns by their remainder: 0 taps three times, 1 drags to a cell holding the same
    // ID to invite merges, 2 drags anywhere.
    if (round % 3 == 0) {
      for (int taps = 0; taps < 3; ++taps) Tap(from);
    } else {
      const IHolder* like = Random::Pick(Board().GetItemHoldersContainItem(item.GetIngameItemData()->ID));
      const Vec2 to = round % 3 == 1 ? like->GetPosition() * stage().PixelScale() : anyCell();
      driver().Down(from);
      driver().Move(anyCell());
      // Time passes in the middle of some drags, for example in rounds 1, 41 and 61; round 21
      // divides by three and only taps.
      if (round % 20 == 1) Pass(30);
      driver().Move(to);
      driver().Up();
    }
    // The wait is random and may be very short, so the next gesture can begin before the last
    // slides end, and the save has to agree even then.
    RunFrames(Random::Range(0, 12));
    ExpectBoardMatchesSave();
  }
}

TEST_F(BoardDragJourney, TheSignpostsLeadToTheSeasideAndBack) {
  Put("4_3", "901_10_1");
  save.IIDOnBoard1 = {NewItem("902_10_1", {2, 2})};
  OpenBoard();

  Tap("4_3");
  WaitFor("902_10_1");
  EXPECT_EQ(Data().CurrentBoard, 1);
  ExpectBoardMatchesSave();
  RunFor(2);

  Tap("2_2");
  WaitFor("901_10_1");
  EXPECT_EQ(Data().CurrentBoard, 0);
  ExpectBoardMatchesSave();
}

}  // namespace
}  // namespace mg
