// The tutorials on the board, by touch: the first one from a new game up to its level-up, and the
// store-in-inventory steps with and without their item. Quitting at any step is in the new player's journey.
#include <fstream>

#include "board/game_play_controller.h"
#include "board/inventory/inventory_holder.h"
#include "core/data/data_controller.h"
#include "core/data/save_file.h"
#include "core/motion/skeletal_ui_animation_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "tests/support/board_test.h"
#include "ui/energy/buy_energy_controller.h"
#include "ui/hud/game_play_state.h"
#include "ui/hud/ui_controller.h"
#include "ui/theme/theme.h"
#include "ui/tutorial/tutorial_relays.h"
#include "ui/tutorial/tutorial_view.h"

namespace mg {
namespace {

constexpr double kBeat = 1.5;

bool OnBoard() {
  const auto scenes = SceneController::Instance();
  const auto board = GamePlayController::Instance();
  return scenes && scenes->currentScene == scene::kMerge && !scenes->isLoading && board && board->isInit;
}

std::vector<std::string> PlainCellsHolding(const std::string& id) {
  std::vector<std::string> cells;
  for (IHolder* cell : GamePlayController::Instance()->GetItemHoldersContainItem(id)) {
    if (cell->GetChildIngameItemData()->ITEM_STATUS == ITEM_STATUS::NONE) cells.push_back(cell->node().name);
  }
  return cells;
}

bool InventoryTakesTaps() {
  return GamePlayController::Instance()->BtnInventory->Get<InventoryHolder>()->CanClick;
}

class FirstBoardTutorialTest : public GameTest {
 protected:
  void OpenNewGame() {
    Start();
    PassOpeningStory();
    WaitFor("Play");
    Tap("Play");
    RunUntil(OnBoard);
  }

  // What the tutorial asks for, one step at a time.
  void Follow(int step) {
    switch (step) {
      case 0:
      case 4:
      case 8:
        WaitFor("Continue");
        return Tap("Continue");
      case 1:
        return Drag("3_3", "4_3");
      case 2:
        return Drag("4_3", "5_3");
      case 3:
        return Drag("5_3", "5_2");
      case 5:
        WaitFor("TapHere");
        Tap("TapHere");
        RunFor(kBeat);
        return Tap("TapHere");
      case 6: {
        // A drop may come with a copy in a bubble: the two plain glasses are the ones to merge.
        const std::vector<std::string> glasses = PlainCellsHolding("2_1_1");
        ASSERT_GE(glasses.size(), 2u);
        return Drag(glasses[0], glasses[1]);
      }
      case 7:
        WaitFor("TapHere");
        // The button comes with the card's last need and takes its place beside the rewards a frame later.
        RunFor(kBeat);
        EXPECT_TRUE(Find("TapHere").WorldRect().Contains(Find("Serve").WorldRect().Centre()));
        return Tap("TapHere");
    }
  }
  static constexpr int kSteps = 9;

  std::vector<std::string> FunnelSteps() {
    std::vector<std::string> steps;
    std::ifstream lines(folder.Path() + "/sandbox/analytics.jsonl");
    for (std::string line; std::getline(lines, line);) {
      const auto record = nlohmann::json::parse(line);
      if (record.value("event", "") == "UserGuideByStep")
        steps.push_back(record.at("parameters").at("source_user_guide"));
    }
    return steps;
  }
};

TEST_F(FirstBoardTutorialTest, LeadsANewPlayerToTheFirstOrderTouchingOnlyWhatItPointsAt) {
  OpenNewGame();
  Follow(0);
  RunFor(kBeat);
  // Only the two ice cubes can be reached; a drag elsewhere takes the cube back.
  EXPECT_FALSE(CanTap("Home"));
  EXPECT_FALSE(CanTap("Tasks"));
  EXPECT_FALSE(CanTap("2_3"));
  EXPECT_TRUE(CanTap("3_3"));
  Tap(Vec2(540, 300));
  Drag(Find("3_3").WorldRect().Centre(), Find("2_3").WorldRect().Centre());
  RunFor(kBeat);
  EXPECT_EQ(GamePlayController::Instance()->GetItemHolder(Point("3_3"))->GetChildIngameItemData()->ID,
            "1_1_1");
  EXPECT_THAT(FunnelSteps(), testing::ElementsAre("1_game_start")) << "the opening story came first";

  for (int step = 1; step < kSteps; ++step) {
    Follow(step);
    RunFor(kBeat);
  }
  RunFor(kBeat);
  EXPECT_THAT(FunnelSteps(),
              testing::ElementsAre("1_game_start", "3_merge_1stItem", "4_tap_fridge", "5_order_level1"));
  EXPECT_TRUE(Data().IsDoneTask("0_1_1"));

  // The level's one order is served: the next tutorial points at the level, then at the level-up.
  WaitFor("TapHere");
  EXPECT_TRUE(Find("TapHere").WorldRect().Contains(Find("Level").WorldRect().Centre()));
  Tap("TapHere");
  RunFor(kBeat);
  WaitFor("TapHere");
  EXPECT_TRUE(Find("TapHere").WorldRect().Contains(Find("LevelUp").WorldRect().Centre()));
  Tap("TapHere");
  RunUntil([] {
    const auto scenes = SceneController::Instance();
    return scenes->currentScene == scene::kDecoration && !scenes->isLoading;
  });
  RunFor(kBeat);
  EXPECT_EQ(Data().Level(), 2);
  EXPECT_EQ(Time::Scale(), 1);
}

// The line after the serve holds the game, and the serve's show with it, for as long as it is up. A kill
// then keeps the order served and paid, and the replay does not report the step again.
TEST_F(FirstBoardTutorialTest, TheFirstOrderIsSavedWhenServedThoughALineHoldsItsShow) {
  OpenNewGame();
  for (int step = 0; step < kSteps - 2; ++step) {
    Follow(step);
    RunFor(kBeat);
  }
  const int gold = Data().Gold();
  Follow(kSteps - 2);
  RunFor(10);
  ASSERT_EQ(Time::Scale(), 0) << "the line after the serve is up";
  const GameData killed = SaveFile::Decode(kSaveFile.ReadRaw());
  EXPECT_THAT(killed.DoneTasks, testing::Contains("0_1_1"));
  const auto savedGold = std::ranges::find(killed.collectibles, currency_id::kGold, &Collectible::id);
  ASSERT_NE(savedGold, killed.collectibles.end());
  EXPECT_GT(savedGold->amount, gold) << "the order's coins";

  Start(killed);
  RunUntil([] {
    const auto scenes = SceneController::Instance();
    return scenes->currentScene == scene::kDecoration && !scenes->isLoading;
  });
  RunFor(kBeat);
  EXPECT_TRUE(Data().IsDoneTask("0_1_1"));
  EXPECT_EQ(std::ranges::count(FunnelSteps(), "5_order_level1"), 1);
}

TEST_F(FirstBoardTutorialTest, LeavingTheBoardDuringAPausedLineGivesPlayBack) {
  OpenNewGame();
  WaitFor("Continue");
  RunFor(kBeat);
  ASSERT_EQ(Time::Scale(), 0);
  GamePlayState::Current()->OnClickMenuBtn();
  RunUntil([] {
    const auto scenes = SceneController::Instance();
    return scenes->currentScene == scene::kDecoration && !scenes->isLoading;
  });
  EXPECT_EQ(Time::Scale(), 1);
}

class StoreTutorialTest : public BoardTest {
 protected:
  StoreTutorialTest() {
    std::erase(save.Tutorials, "20000000");
    Put("0_0", "10_1_1");
  }
  void Place() {
    GamePlayController::Instance()->BtnInventory->Get<InventoryHolder>()->CanClick = false;
    tutorial = Instantiate(BuildStoreInInventoryTutorial, stage().ActiveScene());
  }
  Ref<Node> tutorial;
};

TEST_F(StoreTutorialTest, TheDropIntoStorageIsReportedAndTheButtonGivenBack) {
  Put("2_2", "1_1_2");
  OpenBoard();
  Place();
  WaitFor("Continue");
  Tap("Continue");
  RunFor(kBeat);
  EXPECT_FALSE(CanTap("0_0"));
  Drag("2_2", "Storage");
  RunFor(kBeat);
  EXPECT_EQ(IdAt("2_2"), "");
  ASSERT_EQ(Saved().IIDInInventory.size(), 1u);
  EXPECT_TRUE(InventoryTakesTaps());
  Tap("Continue");
  RunFor(kBeat);
  EXPECT_FALSE(tutorial);
  EXPECT_TRUE(CanTap("0_0"));
}

TEST_F(StoreTutorialTest, WithoutAnIceTrayAnyPlainItemShowsTheWay) {
  OpenBoard();
  Place();
  Tap("Continue");
  RunFor(kBeat);
  // The hand presses on the item and rests on its way to the storage.
  const Figure* hand = tutorial->Find("Hand")->Get<Figure>();
  ASSERT_TRUE(hand->node().Get<SkeletalUiAnimationController>());
  std::vector<std::string> clips;
  for (int frame = 0; frame < 2 * 60; ++frame) {
    if (clips.empty() || clips.back() != hand->CurrentClip()) clips.emplace_back(hand->CurrentClip());
    RunFrames(1);
  }
  EXPECT_THAT(clips, testing::IsSupersetOf({"press", "idle"}));
  Drag("0_0", "Storage");
  RunFor(kBeat);
  EXPECT_EQ(IdAt("0_0"), "");
  EXPECT_EQ(Saved().IIDInInventory.size(), 1u);
}

TEST_F(StoreTutorialTest, WithNothingToStoreTheStoreStepGoesOn) {
  // A generator is never offered for storing.
  save.IIDOnBoard.front()->ID = "1_2_4";
  OpenBoard();
  Place();
  Tap("Continue");
  RunFor(kBeat);
  Tap("Continue");
  RunFor(kBeat);
  EXPECT_FALSE(tutorial);
  EXPECT_TRUE(InventoryTakesTaps());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StoreTutorialTest, AGuidedMergeWithOneItemGoesOn) {
  Put("3_3", "1_1_1");
  OpenBoard();
  tutorial = Instantiate(
      [](Node& parent) -> Node& {
        return TutorialScript(parent, "Merge")
            .Merge("1_1_1", {speaker::kNana, "tut_board_merge_cubes"})
            .End();
      },
      stage().ActiveScene());
  RunFor(kBeat);
  EXPECT_FALSE(tutorial);
  EXPECT_TRUE(CanTap("3_3"));
}

// The energy popup's gem purchase, as a tutorial step passes it on: the purchase is the popup's own, and the
// step ends with it.
TEST_F(StoreTutorialTest, TheTopBoxLeavesTheTopBarTheOrdersButtonAndTheCustomersInView) {
  OpenBoard();
  Place();
  ASSERT_TRUE(driver().WaitUntil([this] { return IsShown("TopDialog/Box"); }, 2));
  RunFor(kBeat);
  const Node& box = Find("TopDialog/Box");
  Rect covered = box.WorldRect();
  covered.min.y -= 40;  // the portrait stands a little above it
  for (const char* name : {"Level", "Energy", "Coins", "Tasks"})
    EXPECT_FALSE(covered.Overlaps(Find(name).WorldRect())) << name;
  EXPECT_LE(box.WorldRect().max.y, Board().itemHoldersContain->WorldRect().min.y) << "nor the board";
}

// A hand that points at something low on the screen comes from above, so that all of it is in view: neither
// off the bottom edge nor under the box there.
TEST_F(BoardTest, ATutorialHandStaysOnTheScreen) {
  Put("0_0", "10_1_1");
  OpenBoard();
  const Ref<Node> tutorial = Instantiate(
      [](Node& parent) -> Node& {
        return TutorialScript(parent, "Point")
            .Press({speaker::kNana, "tut_store_drag"},
                   []() -> Node* { return &Board().GetItemHolder(Point(4, 0))->node(); }, {})
            .Press({speaker::kNana, "tut_store_drag"},
                   []() -> Node* { return &Board().GetItemHolder(Point(4, 6))->node(); }, {})
            .Press({speaker::kNana, "tut_store_drag"}, []() -> Node* { return Board().BtnInventory.Get(); },
                   {})
            .End();
      },
      stage().ActiveScene());
  const float screen = stage().ActiveScene().WorldRect().max.y;
  // The cell in the board's bottom row lies just above the box; the storage button lies under it.
  for (const auto& [low, aboveBox] : {std::pair{false, true}, {true, true}, {true, false}}) {
    WaitFor("TapHere");
    RunFor(kBeat);
    const float bottom = aboveBox ? Find("Dialog/Box").WorldRect().min.y : screen;
    const Node& hand = *Find("TapHere").Find("Hand");
    const bool fromAbove = hand.scale.y < 0;
    EXPECT_EQ(fromAbove, low);
    EXPECT_LT(glm::distance(hand.WorldPosition(), Find("TapHere").WorldRect().Centre()), 50) << low;
    EXPECT_LT(hand.WorldPosition().y + (fromAbove ? 0 : 230), bottom) << low;
    Tap("TapHere");
    RunFor(kBeat);
  }
  EXPECT_FALSE(tutorial);
}

TEST_F(BoardTest, AStepAboutAPopupRaisesItOverTheShade) {
  Put("0_0", "10_1_1");
  OpenBoard();
  Tap("0_0");
  RunFor(kSettle);
  Tap("ItemInfo");
  WaitFor("ChainPopup/Close");
  Node& popup = Find("ChainPopup");
  const std::optional<int> order = popup.Sorting();
  const Ref<Node> tutorial = Instantiate(
      [&popup](Node& parent) -> Node& {
        return TutorialScript(parent, "About")
            .PressOver(
                {speaker::kNana, "tut_order_info_close"}, [&popup] { return &popup; },
                [&popup] { return popup.Find("Close"); }, {})
            .End();
      },
      stage().ActiveScene());
  WaitFor("TapHere");
  EXPECT_EQ(popup.Sorting(), layer::kLifted);
  EXPECT_EQ(popup.Find("Close")->Sorting(), std::nullopt) << "it comes with the popup";
  Tap("TapHere");
  RunFor(kBeat);
  EXPECT_FALSE(tutorial);
  if (IsShown("ChainPopup")) EXPECT_EQ(popup.Sorting(), order);
}

// The rewards wait in the queue's corner, under the order cards where the top box rests: the steps that
// talk about them and point at them leave them in view.
TEST_F(BoardTest, TheQueueTutorialLeavesTheQueueInView) {
  save.Level = 3;
  Put("0_0", "10_1_1");
  save.ListItemInQueue = {NewItem("4_1_1"), NewItem("4_1_1")};
  OpenBoard();
  // Each tap takes the button away and puts up the next reward's.
  const auto queue = [] { return Board().goInQueue->WorldRect(); };
  const auto coversQueue = [&] {
    for (const char* box : {"TopDialog/Box", "Dialog/Box"}) {
      if (IsShown(box) && Find(box).WorldRect().Overlaps(queue())) return true;
    }
    return false;
  };
  WaitFor("Continue");
  RunFor(kBeat);
  ASSERT_TRUE(Board().goInQueue);
  EXPECT_FALSE(coversQueue()) << "the line about the corner";
  Tap("Continue");
  for (int reward = 0; reward < 2; ++reward) {
    WaitFor("TapHere");
    RunFor(kBeat);
    ASSERT_TRUE(Board().goInQueue) << reward;
    EXPECT_TRUE(Find("TapHere").WorldRect().Contains(queue().Centre())) << reward;
    EXPECT_FALSE(coversQueue()) << reward;
    Tap("TapHere");
    RunFor(kBeat);
  }
  EXPECT_TRUE(Data().GetGameData().ListItemInQueue.empty()) << "both are on the board";
}

class EnergyRelayTest : public BoardTest {};

TEST_F(EnergyRelayTest, BuysEnergyWithGemsInThePopupAndEndsTheStep) {
  save.collectibles = {{currency_id::kGems, 100}, {currency_id::kEnergy, 0}};
  Put("0_0", "1_2_4");
  OpenBoard();
  UIController::Instance()->ShowBuyEnergy();
  RunFor(kBeat);
  const auto findGemButton = []() -> Node* {
    auto popup = BuyEnergyController::Instance();
    return popup ? popup->node().Find("BuyWithGems") : nullptr;
  };
  const Ref<Node> tutorial = Instantiate(
      [&](Node& parent) -> Node& {
        return TutorialScript(parent, "Energy")
            .Press({speaker::kNana, "tut_recharge_free"}, findGemButton,
                   [](Node& step, Button& tap) {
                     tap.OnClick(step.Add<RechargeTutorial>(), &RechargeTutorial::OnClickBtnRechargeGem);
                   })
            .End();
      },
      stage().ActiveScene());
  WaitFor("TapHere");
  Tap("TapHere");
  RunFor(kBeat);
  EXPECT_LT(Data().Gem(), 100);
  EXPECT_GT(Data().Energy(), 0);
  EXPECT_FALSE(tutorial);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace mg
