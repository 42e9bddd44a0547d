/*
 * Plays a real board and compares three views of it: the nodes on screen, the record in memory and
 * the save file on disk. A test usually puts items into the save, opens the board, then acts by
 * taps, moves or direct calls and lets time run. What goes in before OpenBoard() passes through
 * loading, with its repairs; what is put later arrives on a live board. Timing matters throughout,
 * since saves, flights and marks settle only after their delays.
 */
#include <filesystem>

#include "board/effects/effect_item_controller.h"
#include "board/flights/drop_item_fly.h"
#include "board/hourglass_canvas.h"
#include "core/clock/global_timer.h"
#include "core/data/save_file.h"
#include "core/helpers/tool_helper.h"
#include "tests/support/board_test.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

using enum ITEM_STATUS;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Pointee;
using testing::UnorderedElementsAre;

auto HasId(const char* id) { return Pointee(testing::Field(&IngameItemData::ID, id)); }

class BoardControllerTest : public BoardTest {
 protected:
  // Ends the current hint and searches again, so that the answer fits the board as it stands now.
  // Gives the names of the two cells in the controller's order, which the tests check too, or
  // nothing when no pair is found.
  static std::vector<std::string> Hint() {
    Board().HardKillCanMerge();
    Board().CheckCanMerge();
    if (!Board().icCanMerge1) return {};
    return {Board().icCanMerge1->node().Parent()->name, Board().icCanMerge2->node().Parent()->name};
  }
  // Reads the file afresh, so it shows what was really written rather than what memory holds.
  static GameData OnDisk() { return SaveFile::Decode(kSaveFile.ReadRaw()); }
  static Point PointOnDisk() { return OnDisk().IIDOnBoard.at(0)->Point; }
  // Long enough for one periodic save, whatever the countdown stands at.
  void RunToTheNextSave() { RunFor(BoardController::CHECK_CAN_SAVE_DATA_TIME + 0.5); }
};

// Covers unknown ids on the board, in the queue and in storage, two items on one cell, and a cell
// off the board. An unknown id turns into a coin where it is; an item without a cell of its own
// moves to the queue.
TEST_F(BoardControllerTest, ADamagedSaveLosesNoItem) {
  Put("0_0", "77_1_1");
  Put("2_2", "2_1_1");
  Put("2_2", "3_1_1");
  Put("9_0", "5_1_1");
  save.ListItemInQueue = {NewItem("78_1_1")};
  save.IIDInInventory = {NewItem("junk", kInventoryPoint)};
  OpenBoard();

  EXPECT_EQ(IdAt("0_0"), item_id::kCoin);
  EXPECT_EQ(IdAt("2_2"), "2_1_1");
  EXPECT_THAT(Saved().ListItemInQueue,
              UnorderedElementsAre(HasId(item_id::kCoin), HasId("3_1_1"), HasId("5_1_1")));
  EXPECT_THAT(Saved().IIDInInventory, ElementsAre(HasId(item_id::kCoin)));
  ExpectBoardMatchesSave();
}

TEST_F(BoardControllerTest, TheHintPrefersMergesThatClearTheBoardAndSparesOrders) {
  for (const char* cell : {"0_0", "1_0"}) Put(cell, "10_1_7");
  for (const char* cell : {"2_0", "3_0"}) Put(cell, "11_1_1", COBWEBBED);
  OpenBoard();
  // The order's wish is read from the opened board, so the test doesn't depend on which order
  // comes first.
  const std::string ordered = Data().ListGameCurrentTasks.at(0)->CompleteCondition.at(0).Key;
  for (const char* cell : {"4_0", "5_0"}) Put(cell, ordered);
  EXPECT_TRUE(ItemAt("4_0")->TaskRequired());
  EXPECT_THAT(Hint(), ElementsAre()) << "last levels, two cobwebs, and what an order asks for";

  for (const char* cell : {"0_2", "1_2"}) Put(cell, "13_1_1");
  for (const char* cell : {"0_4", "4_4"}) Put(cell, "14_1_1");
  EXPECT_THAT(Hint(), ElementsAre("0_2", "1_2")) << "of equals, the first";
  // The carton touches 4_4, which lifts this pair above the equal one that was found first.
  Put("4_5", "2_1_1", SEAL_CARTON);
  EXPECT_THAT(Hint(), ElementsAre("4_4", "0_4"));
  // A free item gives the cobwebbed pair a partner it can merge with. This beats the plain carton
  // pair, and 2_0 is taken before 3_0.
  Put("3_5", "11_1_1");
  EXPECT_THAT(Hint(), ElementsAre("3_5", "2_0"));

  const Node& icon = *ItemAt("3_5")->node().Find("Icon");
  RunFor(0.4);
  EXPECT_LT(icon.position.y, -10) << "it nods towards its match";
  Move("3_5", "2_0");
  // Item objects are used again, so an offset left on the icon would show on a later item.
  EXPECT_EQ(icon.position, Vec2(0));
  EXPECT_FALSE(Board().icCanMerge1);
}

TEST_F(BoardControllerTest, ThePeriodicSaveWaitsForADragAndGoesOnForTheWholeVisit) {
  Put("0_0", "2_1_1");
  OpenBoard();
  for (int tick = 0; tick < 55 * BoardController::CHECK_CAN_SAVE_DATA_TIME; ++tick) Board().OnTick();
  Move("0_0", "1_1");

  const Vec2 target = driver().Locate("2_2");
  driver().Down(driver().Locate("1_1"));
  driver().Move(target);
  RunFor(12);
  // Twelve seconds into the drag the file still has the first cell: not even the finished move to
  // 1_1 has been written. After the release the save follows within 1.1 seconds.
  EXPECT_EQ(PointOnDisk(), Point(0, 0));
  driver().Up();
  RunFor(1.1);
  EXPECT_EQ(PointOnDisk(), Point(2, 2));
}

// What a kill would find: by the next periodic save the file holds every change to the record, however deep
// in it, and the date of today. A record that the file holds already is not written again.
TEST_F(BoardControllerTest, ThePeriodicSaveWritesWhateverHasChangedAndOnlyThen) {
  Put("0_0", "2_1_1");
  save.ListItemInQueue = {NewItem("1_1_1"), NewItem("2_1_1"), NewItem("3_1_1")};
  OpenBoard();
  RunToTheNextSave();
  const std::string unchanged = kSaveFile.ReadRaw();
  RunToTheNextSave();
  EXPECT_EQ(kSaveFile.ReadRaw(), unchanged);

  // A folder in the place of the temporary file makes the write fail.
  const std::string obstacle = folder.Path() + "/data.dat.tmp";
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a queued item, in place", [] { Saved().ListItemInQueue.back()->DropItemTimeStamp += 1; }},
      {"an item's pity counter", [] { Saved().IIDOnBoard.at(0)->DropItemPoint.push_back({"1_1_1", "3"}); }},
      {"the order of the queue", [] { std::swap(Saved().ListItemInQueue[0], Saved().ListItemInQueue[1]); }},
      {"an item out of the queue", [] { Data().RemoveItemInQueue(Saved().ListItemInQueue.back()); }},
      {"a currency", [] { Data().AddGem(1); }},
      {"a text", [] { Saved().userID = "player"; }},
      {"a fraction", [] { Saved().user_iap_value += 0.5f; }},
      {"nothing since a write that failed",
       [&] {
         // The failed write uses up this period, and the obstacle goes before the next. The loop's
         // own save must then succeed although the record hasn't changed since, so a failure may
         // not count as saved.
         Data().AddGem(1);
         std::filesystem::create_directory(obstacle);
         RunToTheNextSave();
         EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
         std::filesystem::remove(obstacle);
       }},
      {"only the date, as the clock goes back",
       [this] {
         // So that the energy's stamp stays behind the clock, and is not brought back with it.
         Saved().EnergyTimeStamp -= 2 * kSecondsPerDay;
         // Writes the lowered stamp now, which leaves the date as the only difference for the next
         // save.
         RunToTheNextSave();
         host().Clock().Advance(-kSecondsPerDay);
       }},
  };
  // The changes build on one another in one visit, so their order counts: the swap needs two
  // queued items and comes before the removal.
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    RunToTheNextSave();
    EXPECT_EQ(GameDataToJson(OnDisk()), GameDataToJson(Saved()));
    EXPECT_EQ(ToolHelper::ConvertFromUnixTime(OnDisk().SaveTime).Date(), host().Clock().Now().Date());
  }
}

// The record leaves the board at once, while its object stays visible until the flight ends. The
// tap beforehand gives the object a selection mark that must not survive into its next use.
TEST_F(BoardControllerTest, AServedItemFliesOffAndItsObjectComesBackClean) {
  Put("0_0", "2_1_8");
  OpenBoard();
  Tap("0_0");
  const ItemPtr served = RecordAt("0_0");
  IItem* object = ItemAt("0_0");
  Board().MoveItemSevice(served, Find("8_6"));
  Board().DestroyItemWhenSevice(served);
  ExpectBoardMatchesSave();
  EXPECT_TRUE(object->node().IsShown());
  RunFor(0.6);
  EXPECT_FALSE(object->node().IsShown());

  Put("3_3", "3_1_1");
  // Without the same object coming back, the checks below would prove nothing about cleaning.
  ASSERT_EQ(ItemAt("3_3"), object);
  EXPECT_FALSE(Shows("3_3", ITEM_EFFECT::goMax));
  EXPECT_FALSE(Shows("3_3", ITEM_EFFECT::goSelected));
  Move("3_3", "4_4");
  EXPECT_EQ(IdAt("4_4"), "3_1_1");
}

TEST_F(BoardControllerTest, TheMarksCatchUpAfterTheClockIsWound) {
  Put("0_0", "1_2_4");
  Put("1_0", "2_1_1");
  OpenBoard();
  const ItemPtr fridge = RecordAt("0_0");
  fridge->CurrentItemCandrop = fridge->Stack = 0;
  fridge->DropItemTimeStamp = GameNow();
  Use("0_0");
  ASSERT_TRUE(Shows("0_0", ITEM_EFFECT::goRecharging));

  ItemAt("0_0")->DoAddTimeAnimation(1.3f);
  // Refilled while the clock is still winding, so the marks and the record disagree until the
  // animation ends. At 1.5 seconds, past its 1.3, they are worked out anew.
  fridge->CurrentItemCandrop = fridge->Stack = 1;
  Tap("1_0");
  EXPECT_TRUE(Shows("0_0", ITEM_EFFECT::goSelected)) << "changes are ignored meanwhile";
  RunFor(1.5);
  EXPECT_FALSE(IsShown("0_0/clock_fill"));
  EXPECT_TRUE(Shows("0_0", ITEM_EFFECT::effCanDrop));
  EXPECT_FALSE(Shows("0_0", ITEM_EFFECT::goSelected));
  EXPECT_FALSE(Shows("0_0", ITEM_EFFECT::goRecharging));
}

TEST_F(BoardControllerTest, TutorialsStartOnceWhenTheirMomentComes) {
  // Tutorials listed in the save count as seen; taking these two out lets them start.
  for (const char* id : {"204_4_3", "20000000"}) std::erase(save.Tutorials, id);
  Put("0_0", "13_1_1");
  FillWith("2_1_1", SEAL_CARTON);
  // Drops the last two fillers, which frees 8_5 and 8_6 for the items that complete the board.
  save.IIDOnBoard.resize(Point::kCellCount - 2);
  OpenBoard();
  std::vector<std::string> shown;
  const auto noting = [&](const char* name) {
    return [&shown, name](Node& parent) -> Node& { return parent.AddChild(shown.emplace_back(name)); };
  };
  Board().tutorial204_4_1Template = noting("coins");
  Board().tutorial20000000Template = noting("store");

  Put("8_5", "204_4_3");
  Put("8_6", "204_4_3");
  EXPECT_THAT(shown, ElementsAre("coins")) << "the board is full, but a merge would make room";
  Board().DestroyItem(RecordAt("8_6"));
  // Replacing one of the two equal coins removes the last possible merge, and only then does the
  // full board call for storage.
  Put("8_6", "14_1_1");
  EXPECT_THAT(shown, ElementsAre("coins", "store"));
  EXPECT_EQ(Board().GetAnItemCanDropIntoInventory(), ItemAt("0_0"));
}

TEST_F(BoardControllerTest, TheHourglassPopupClosesAtOnce) {
  Put("0_0", "2_1_1");
  OpenBoard();
  // The reference empties itself when the node is destroyed, which is how the test sees that the
  // popup has gone.
  const Ref<Node> popup = theme::Popup(ActiveScene(), "Hourglass", "").root;
  popup->Add<HourglassCanvas>().OnHide();
  RunFrames();
  EXPECT_FALSE(popup);
}

TEST_F(BoardControllerTest, ASimpleFlightBowsTowardsTheMiddleLandsOnItsTargetAndGoesAway) {
  const Vec2 a{100, 1800}, m{500, 1000}, b{900, 1800};
  EXPECT_EQ(DropItemFly::CalculateQuadraticBezierPoint(0, a, m, b), a);
  // Halfway the weights are 1/4, 1/2 and 1/4: (100 + 1000 + 900) / 4 = 500 and (1800 + 2000 +
  // 1800) / 4 = 1400.
  EXPECT_EQ(DropItemFly::CalculateQuadraticBezierPoint(0.5f, a, m, b), (a + 2.f * m + b) / 4.f);
  EXPECT_EQ(DropItemFly::CalculateQuadraticBezierPoint(1, a, m, b), b);

  Put("0_0", "2_1_1");
  OpenBoard();
  Node& flyer = ActiveScene().AddChild("Drop");
  flyer.SetWorldPosition(a);
  const Ref<Node> flying = flyer;
  int arrivals = 0;
  float highest = a.y;
  flyer.Add<DropItemFly>().DOMove(b, 1, [&] {
    ++arrivals;
    // Checked inside the callback, because the node is gone once the flight is over.
    EXPECT_LE(glm::distance(flying->WorldPosition(), b), kUnit);
  });
  for (int frame = 0; frame < 60 && flying; ++frame) {
    // Screen y grows downwards, so the smallest value is the highest point.
    highest = std::min(highest, flying->WorldPosition().y);
    RunFrames();
  }
  EXPECT_LT(highest, a.y - kUnit) << "it rises on its way, towards the middle of the screen";
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(flying);
}

}  // namespace
}  // namespace mg
