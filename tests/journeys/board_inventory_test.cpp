/*
 * Moves items between the board, the storage and the queue by pressing their buttons, and checks
 * that the save, the panel and the timers agree afterwards. Journeys set up the save first,
 * because OpenBoard loads it, then read results from the save's lists and from the controllers on
 * screen. ComeBack restarts the game in the middle of a journey to show that what was stored,
 * bought or queued has been kept.
 */
#include "board/inventory/inventory_item_controller.h"
#include "board/inventory/inventory_panel_controller.h"
#include "board/inventory/item_in_queue_controller.h"
#include "core/clock/global_timer.h"
#include "core/widgets/display_item.h"
#include "engine/draw/image.h"
#include "engine/text/label.h"
#include "tests/support/board_test.h"
#include "ui/hud/ui_controller.h"

namespace mg {
namespace {

using enum ITEM_STATUS;
using testing::Contains;
using testing::ElementsAre;

class BoardInventoryJourney : public BoardTest {
 protected:
  // Looked up at each call, so that no reference from before a restart is kept; the panel has to
  // exist by then.
  static InventoryPanelController& Panel() { return *UIController::Instance()->InventoryPanelController; }
  static std::vector<std::string> Stored() {
    std::vector<std::string> ids;
    for (const ItemPtr& item : Saved().IIDInInventory) ids.push_back(item->ID);
    return ids;
  }
  static std::vector<std::string> Queued() {
    std::vector<std::string> ids;
    for (const ItemPtr& item : Saved().ListItemInQueue) ids.push_back(item->ID);
    return ids;
  }
  static ItemInQueueController& QueueButton() { return *Board().goInQueue->Get<ItemInQueueController>(); }

  void Store(std::string_view cell) {
    Drag(cell, "Storage");
    RunFor(0.6);
  }
  void Press(std::string_view button) {
    Tap(button);
    RunFor(kSettle);
  }
  bool Says(std::string_view words) {
    return std::ranges::any_of(Texts(),
                               [&](const std::string& text) { return text.find(words) != text.npos; });
  }
  void ComeBack() {
    Restart();
    EnterBoard();
  }
};

TEST_F(BoardInventoryJourney, ItemsAreStoredAndTakenOutWithTheirTimersHeld) {
  Put("0_0", "2_1_3");
  Put("1_0", "1_2_4");
  Put("2_0", "107_6_1");
  Put("3_0", "901_10_1");
  Put("4_0", "2_1_4", COBWEBBED);
  Put("5_0", "3_1_1");
  OpenBoard();
  const ItemPtr fridge = RecordAt("1_0");
  fridge->CurrentItemCandrop = fridge->Stack = 0;
  // Empty and thirty seconds into its recharge. Storage moves the stamp on by the time spent
  // there, so about thirty seconds should still be counted when it comes out.
  fridge->DropItemTimeStamp = GameNow() - 30;
  const double stamp = fridge->DropItemTimeStamp;

  Store("0_0");
  EXPECT_EQ(IdAt("0_0"), "");
  EXPECT_THAT(TakeSounds(), Contains("sfx_spawn_manual"));
  Store("3_0");
  Store("4_0");
  EXPECT_EQ(IdAt("3_0"), "901_10_1") << "a portal stays";
  EXPECT_EQ(IdAt("4_0"), "2_1_4") << "a cobweb holds it";
  Tap("2_0");
  Press("OpenChest");
  Store("2_0");
  EXPECT_TRUE(Says("A chest can't be stored while it's unlocking."));
  EXPECT_EQ(IdAt("2_0"), "107_6_1");
  // With these two the three slots of a new game are full, which is why the next item is refused.
  Store("1_0");
  Store("5_0");
  EXPECT_THAT(Stored(), ElementsAre("1_2_4", "2_1_3", "3_1_1")) << "kept in the order of their chains";
  Put("5_0", "3_1_1");
  Store("5_0");
  EXPECT_TRUE(Says("Your storage is full!"));
  EXPECT_EQ(IdAt("5_0"), "3_1_1");
  ExpectBoardMatchesSave();

  Pass(100);
  ComeBack();
  EXPECT_THAT(Stored(), ElementsAre("1_2_4", "2_1_3", "3_1_1"));
  Press("Storage");
  ASSERT_EQ(Panel().inventoryItemControllers.size(), 3u);
  EXPECT_EQ(Panel().inventoryItemControllers[0]->iid, Saved().IIDInInventory[0]);
  Press("Stored");
  EXPECT_THAT(Stored(), ElementsAre("2_1_3", "3_1_1"));
  const ItemPtr out = Saved().IIDOnBoard.back();
  EXPECT_EQ(out->ID, "1_2_4");
  // By the time that it was stored: the hundred seconds away, and the few that the restart took.
  EXPECT_GE(out->DropItemTimeStamp, stamp + 100);
  EXPECT_LT(out->DropItemTimeStamp, stamp + 115);
  EXPECT_EQ(out->CurrentItemCandrop, 0);
  Press("Stored");
  Press("Stored");
  EXPECT_THAT(Stored(), ElementsAre());
  Press("Inventory/Close");
  RunFor(0.6);
  EXPECT_FALSE(IsShown("Inventory"));
  ExpectBoardMatchesSave();

  ComeBack();
  EXPECT_THAT(Stored(), ElementsAre());
  // Six items at the start and the second 3_1_1 put in later; all are back on the board.
  EXPECT_EQ(Saved().IIDOnBoard.size(), 7u);
  ExpectBoardMatchesSave();
}

// After a line the game clock is ten minutes behind the wall clock; a generator stored and taken out at
// once keeps its recharge.
TEST_F(BoardInventoryJourney, AGeneratorStoredAfterALineComesBackWithItsRecharge) {
  Put("1_0", "1_2_4");
  OpenBoard();
  // At scale zero the long frame adds its 600 seconds to the wall clock alone. If storing read one
  // clock and taking out the other, the stamp would be about 600 off, far outside the 3 allowed
  // below.
  Time::SetScale(0);
  RunLongFrame(10 * 60);
  RunFor(0.5);
  Time::SetScale(1);
  const ItemPtr fridge = RecordAt("1_0");
  fridge->CurrentItemCandrop = fridge->Stack = 0;
  fridge->DropItemTimeStamp = GameNow() - 30;
  const double stamp = fridge->DropItemTimeStamp;

  Store("1_0");
  Press("Storage");
  Press("Stored");
  ASSERT_EQ(Saved().IIDOnBoard.back(), fridge);
  EXPECT_NEAR(fridge->DropItemTimeStamp, stamp, 3);
}

TEST_F(BoardInventoryJourney, NothingComesOutOntoAFullBoardNorFromTheOtherBoard) {
  save.IIDInInventory = {NewItem("2_1_5", Point(999, 999)), NewItem("31_2_3", Point(999, 999))};
  FillWith("3_1_1", SEAL_CARTON);
  OpenBoard();
  Press("Storage");
  Press("Stored");
  EXPECT_THAT(Stored(), ElementsAre("2_1_5", "31_2_3"));
  EXPECT_THAT(TakeSounds(), Contains("sfx_cant_spawn"));
  ASSERT_EQ(Panel().inventoryItemControllers.size(), 2u);
  EXPECT_FALSE(Panel().inventoryItemControllers[0]->mask->IsActive());
  EXPECT_TRUE(Panel().inventoryItemControllers[1]->mask->IsActive()) << "of the other board";

  Press("StoredInfo");
  EXPECT_TRUE(IsShown("ChainPopup"));
}

TEST_F(BoardInventoryJourney, SlotsAreBoughtWithGemsAndAPackSlotIsNewUntilSeen) {
  save.InventorySlot = 5;
  save.InventorySlotBought = 2;
  Put("4_3", "2_1_1");
  OpenBoard();
  EXPECT_TRUE(IsShown("Storage/NewTag"));
  Press("Storage");
  EXPECT_FALSE(IsShown("Storage/NewTag"));
  // Pack slots are left out of the count that sets the price: 5 - 2 = 3 costs 5, as in a new game,
  // and after buying, 6 - 2 = 4 costs 10.
  EXPECT_EQ(Panel().BuySlotCost, 5) << "the packs' slots do not raise the price";
  Press("BuySlot");
  EXPECT_EQ(Saved().InventorySlot, 6);
  EXPECT_EQ(Data().Gem(), 95);
  EXPECT_THAT(TakeSounds(), Contains("sfx_collect_gems"));
  EXPECT_EQ(Panel().BuySlotCost, 10);
  EXPECT_TRUE(Says("10"));

  // Leaves exactly 9 gems, one short of the price of 10, so the press must change nothing.
  Data().AddGem(9 - Data().Gem());
  Press("BuySlot");
  EXPECT_EQ(Saved().InventorySlot, 6);
  EXPECT_EQ(Data().Gem(), 9);

  ComeBack();
  EXPECT_EQ(Saved().InventorySlot, 6);
  EXPECT_EQ(Saved().InventorySlotBoughtNewActive, 2);
  EXPECT_FALSE(IsShown("Storage/NewTag"));
}

// How many slots the panel shows, and whether one more is for sale.
struct ShelfCase {
  const char* name;
  const char* prices;  // null for the shipped table
  // The first is the whole count, with the packs' slots among them.
  int slots, packSlots;
  // A shelf takes four slots, the one for sale included: 3 + 1 fill one shelf, 4 + 1 need two, and
  // 34 need nine.
  int shelves;
  std::optional<int> price;
};

// GoogleTest finds this through the type's namespace and prints the case's name in failures
// instead of its bytes.
void PrintTo(const ShelfCase& shelf, std::ostream* out) { *out << shelf.name; }

class InventoryShelfJourney : public BoardInventoryJourney, public testing::WithParamInterface<ShelfCase> {};

TEST_P(InventoryShelfJourney, ShowsItsSlotsAndTheNextForSale) {
  if (GetParam().prices) OverlayAsset("tables/Buy_Slot.json", GetParam().prices);
  save.InventorySlot = GetParam().slots;
  save.InventorySlotBought = GetParam().packSlots;
  Put("4_3", "2_1_1");
  OpenBoard();
  Press("Storage");
  EXPECT_EQ(Panel().TaskContent->ChildCount(), static_cast<size_t>(GetParam().shelves));
  int shown = 0;
  for (const Node* shelf : Panel().TaskContent->Children()) {
    for (const Node* slot : shelf->Children()) shown += slot->IsActive();
  }
  EXPECT_EQ(shown, GetParam().slots + GetParam().price.has_value());
  ASSERT_EQ(IsShown("BuySlot"), GetParam().price.has_value());
  if (GetParam().price) EXPECT_EQ(Panel().BuySlotCost, *GetParam().price);
}

// The price sits in the table at the index of the slots owned without the packs' ones. The short
// table ends at index 3, so with 4 slots there is no price and nothing is for sale.
const ShelfCase kShelfCases[] = {
    {"ANewGame", nullptr, 3, 0, 1, 5},
    {"FourSlots", nullptr, 4, 0, 2, 10},
    {"AllBought", nullptr, 34, 2, 9, std::nullopt},
    {"ATooShortTable", "[0, 0, 0, 5]", 4, 0, 1, std::nullopt},
    {"AnEmptyTable", "[]", 3, 0, 1, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(, InventoryShelfJourney, testing::ValuesIn(kShelfCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(BoardInventoryJourney, TheQueueEmptiesOntoTheBoardOneFreeCellAtATime) {
  save.ListItemInQueue = {NewItem("204_4_2", Point(0, 0)), NewItem("31_2_3", Point(0, 0)),
                          NewItem("2_1_3", Point(0, 0))};
  // A pair that can merge later and so free a single cell on the full board.
  Put("0_0", "2_1_1");
  Put("1_0", "2_1_1");
  FillWith("3_1_1", SEAL_CARTON);
  OpenBoard();
  EXPECT_EQ(QueueButton().iid->ID, "204_4_2");
  EXPECT_EQ(QueueButton().txtNumber->GetText(), "2") << "the other board's item is not counted";
  EXPECT_TRUE(QueueButton().notification->IsActive());

  Press("Queue");
  EXPECT_THAT(Queued(), ElementsAre("204_4_2", "31_2_3", "2_1_3")) << "the board is full";

  Move("0_0", "1_0");
  Press("Queue");
  EXPECT_EQ(IdAt("0_0"), "204_4_2");
  EXPECT_THAT(Queued(), ElementsAre("31_2_3", "2_1_3"));
  // The button gets a moment to change; it then passes over 31_2_3, which belongs to the other
  // board, and shows 2_1_3. The notification is on with two items and off with one.
  RunFor(0.5);
  EXPECT_EQ(QueueButton().iid->ID, "2_1_3");
  EXPECT_EQ(QueueButton().txtNumber->GetText(), "1");
  EXPECT_FALSE(QueueButton().notification->IsActive());
  ExpectBoardMatchesSave();

  ComeBack();
  EXPECT_THAT(Queued(), ElementsAre("31_2_3", "2_1_3"));
  Store("0_0");
  Press("Queue");
  EXPECT_EQ(IdAt("0_0"), "2_1_3");
  EXPECT_THAT(Queued(), ElementsAre("31_2_3"));
  // The other board's item is still queued, but with none left for this board the button hides.
  EXPECT_FALSE(IsShown("Queue"));
  ExpectBoardMatchesSave();

  ComeBack();
  EXPECT_FALSE(IsShown("Queue"));
  EXPECT_EQ(IdAt("0_0"), "2_1_3");
}

}  // namespace
}  // namespace mg
