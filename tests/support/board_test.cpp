/*
 * Builds a saved game in memory, starts the whole game on it and plays on the merge board through
 * taps and drags. Until OpenBoard, a drafting host supplies what new records need, and items go
 * into the save; after it, the same call spawns them on the live board. The checks at the end
 * compare the cells with the game's own saved records.
 */
#include "tests/support/board_test.h"

#include "board/effects/effect_item_controller.h"
#include "core/scenes/scene_controller.h"

namespace mg {
namespace {

bool HasLoaded(const char* scene) {
  const auto scenes = SceneController::Instance();
  return scenes && scenes->currentScene == scene && !scenes->isLoading;
}

// With its own seed, the game would repeat the instance ids of the prepared items.
HostOptions WithAnotherSeed(HostOptions options) {
  // The complement differs from any seed, so the two hosts can never share one.
  options.seed = ~options.seed.value_or(0);
  return options;
}

}  // namespace

BoardTest::BoardTest()
    : drafting_(std::in_place, WithAnotherSeed(options)),
      save({{currency_id::kGold, 100},
            {currency_id::kGems, 100},
            {currency_id::kEnergy, GameData::MAX_ENERGY}}) {
  save.Level = 8;
  save.Tutorials = {"3_1_3",   "11100000", "20000000",           "204_4_3",          "107_6_1",
                    "209_4_5", "202_4_5",  "tutorialDoubBubble", "tutorialRecharge", "TutShowOrderInfo"};
  // Far above the saved level of 8, which keeps bubbles locked.
  SetBubbleRules({.UnlockLevelID = 1000});
}

ItemPtr BoardTest::Put(std::string_view cell, std::string id, ITEM_STATUS status) {
  const ItemPtr item = NewItem(std::move(id), Point(cell), status);
  if (drafting_) return save.IIDOnBoard.emplace_back(item);
  IHolder& holder = *Board().GetItemHolder(item->Point);
  Board().SpawnItemController(item, holder, holder.GetPosition());
  RunFor(kSettle);
  return item;
}

void BoardTest::FillWith(const std::string& id, ITEM_STATUS status) {
  for (int index = 0; index < Point::kCellCount; ++index) {
    const auto isThere = [=](const ItemPtr& item) { return item->Point == Point(index); };
    if (std::ranges::none_of(save.IIDOnBoard, isThere))
      save.IIDOnBoard.push_back(NewItem(id, Point(index), status));
  }
}

void BoardTest::SetBubbleRules(const DoubleBubbleConfig& config) {
  OverlayAsset("tables/Double_Bubble_Config.json", ToJson(config));
}

void BoardTest::OpenBoard() {
  // Must come before Start, which brings up hosts of its own; from here on Put spawns items
  // instead of drafting them.
  drafting_.reset();
  Start(save);
  EnterBoard();
}

void BoardTest::EnterBoard() {
  RunUntil([] { return HasLoaded(scene::kDecoration); });
  SceneController::Instance()->LoadScene(scene::kMerge, true, true);
  RunUntil([] { return HasLoaded(scene::kMerge) && Board().isInit; });
  RunFor(kSettle);
}

void BoardTest::Move(std::string_view from, std::string_view to) {
  Drag(from, to);
  RunFor(kSettle);
}

void BoardTest::Use(std::string_view cell, int times) {
  // The first tap on an unselected item only selects it, so two uses of such an item take three
  // taps.
  if (Board().CurrentSelectedItem != ItemAt(cell)) Tap(cell);
  for (int i = 0; i < times; ++i) Tap(cell);
  RunFor(kSettle);
}

void BoardTest::Pass(double seconds) {
  Away(seconds);
  // A little over one second, enough for a tick that comes once a second.
  RunFor(1.1);
}

ItemPtr BoardTest::RecordAt(std::string_view cell) {
  return Board().GetItemHolder(Point(cell))->GetChildIngameItemData();
}

std::string BoardTest::IdAt(std::string_view cell) { return RecordAt(cell) ? RecordAt(cell)->ID : ""; }

bool BoardTest::Shows(std::string_view cell, ITEM_EFFECT effect) {
  const IItem* item = ItemAt(cell);
  return item && item->node().GetInChildren<EffectItemController>()->IsShowing(effect);
}

void BoardTest::ExpectBoardMatchesSave() {
  ItemList onCells;
  for (IHolder* cell : Board().ItemHolders) {
    EXPECT_LE(cell->node().GetAllInChildren<IItem>().size(), 1u) << cell->node().name;
    if (const ItemPtr item = cell->GetChildIngameItemData()) {
      EXPECT_EQ(item->Point, cell->GetPoint()) << item->ID;
      onCells.push_back(item);
    }
  }
  EXPECT_THAT(onCells, testing::UnorderedElementsAreArray(Saved().Board(Data().CurrentBoard)));
  // Catches a controller that is left over without a cell.
  EXPECT_EQ(onCells.size(), Board().ItemControllers.size());
}

}  // namespace mg
