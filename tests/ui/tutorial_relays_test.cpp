// The focus and relay parts of tutorial steps that no shipped tutorial holds yet, each on a step of its own
// in the running game: on the board, the frames that find their cell and pass the tap on, and the relays to
// the item bar, the inventory, the orders and the level; in the restaurant, the camera, Posy and the pieces.
#include "ui/tutorial/tutorial_relays.h"
#include "board/game_play_controller.h"
#include "board/grid/holder.h"
#include "board/inventory/inventory_holder.h"
#include "board/inventory/inventory_panel_controller.h"
#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/scene/stage.h"
#include "meta/character/character_ai.h"
#include "meta/decoration/decoration_skin_panel.h"
#include "meta/decoration/restaurant_camera.h"
#include "meta/decoration/restaurant_world.h"
#include "meta/level/panel_level_controller.h"
#include "meta/rewards/reward_panel_controller.h"
#include "meta/tasks/task_panel_controller.h"
#include "tests/support/board_test.h"
#include "ui/hud/ui_controller.h"
#include "ui/tutorial/tutorial_listeners.h"
#include "ui/tutorial/tutorial_states.h"

namespace mg {
namespace {

bool HasLoaded(const char* scene) {
  const auto scenes = SceneController::Instance();
  return scenes && scenes->currentScene == scene && !scenes->isLoading;
}

// A tutorial of two steps: the first holds the part under test beside a greeting step that pauses nothing,
// and the second waits, so that the first step's end shows.
struct TwoSteps {
  Node& root;
  StateMachine& machine;
  Node& step;

  explicit TwoSteps(Node& scene)
      : root(scene.AddChild("Tutorial")),
        machine(root.AddChild("Steps").Add<StateMachine>()),
        step(machine.AddState("Step")) {
    root.Add<TutorialRoot>();
    step.Add<GreetingTutorialState>().shouldPauseGame = false;
    machine.AddState("After").Add<TimeDelayTutorialState>().delay = 1000;
  }
  // Enters the first step.
  void Begin() { root.Wake(); }
  bool Ended() const { return machine.CurrentState() && machine.CurrentState()->name == "After"; }
};

class BoardRelayTest : public BoardTest {
 protected:
  static constexpr double kStart = 0.2;

  TwoSteps& Steps() { return steps_.emplace(stage().ActiveScene()); }
  // A bubble that has only just come, so that it does not burst before the test is done.
  void PutBubble(std::string_view cell, std::string id) {
    Put(cell, std::move(id), ITEM_STATUS::DOUBLE_BUBBLE)->BubbleTimeStamp =
        *options.now - DateTime(2000, 1, 1);
  }
  static Vec2 CellAt(std::string_view cell) { return Board().GetItemHolder(Point(cell))->GetPosition(); }
  static int ItemCount() { return static_cast<int>(Board().ItemControllers.size()); }

 private:
  std::optional<TwoSteps> steps_;
};

// Cells "1_1", "3_3" and "5_5" come in that order in the cell list, by rows or by columns alike.
TEST_F(BoardRelayTest, FocusFramesFindTheirCellAndPassTheTapOn) {
  PutBubble("1_1", "1_1_1");
  PutBubble("3_3", "1_1_1");
  Put("1_5", "1_2_4");
  Put("3_5", "1_2_4");
  PutBubble("5_5", "1_2_4");
  OpenBoard();

  TwoSteps& bubble = Steps();
  auto& bubbleFocus = bubble.step.Add<BubbleItemFocusTutorial>();
  bubbleFocus.focusFrame = bubble.step.AddChild("Frame");
  bubbleFocus.iteractBtn = bubble.step.AddChild("Tap");
  bubble.Begin();
  RunFor(kStart);
  ASSERT_TRUE(bubbleFocus.activeHolder);
  EXPECT_EQ(bubbleFocus.activeHolder->node().name, "1_1") << "the first bubble";
  EXPECT_EQ(bubbleFocus.focusFrame->WorldPosition(), CellAt("1_1"));
  EXPECT_EQ(bubbleFocus.iteractBtn->WorldPosition(), CellAt("1_1"));
  bubble.root.Destroy();

  TwoSteps& merge = Steps();
  auto& mergeFocus = merge.step.Add<MergeItemFocusTutorial>();
  mergeFocus.itemId = "1_2_4";
  mergeFocus.focusFrame = merge.step.AddChild("Frame");
  mergeFocus.iteractBtn = merge.step.AddChild("Tap");
  merge.Begin();
  RunFor(kStart);
  ASSERT_TRUE(mergeFocus.activeHolder);
  EXPECT_EQ(mergeFocus.activeHolder->node().name, "3_5") << "the last that can merge, not the bubble";
  EXPECT_EQ(mergeFocus.focusFrame->WorldPosition(), CellAt("3_5"));
  EXPECT_FALSE(merge.Ended());

  // The tap selects as any tap does; once selected, the generator drops.
  Use("3_5", 0);
  const int before = ItemCount();
  mergeFocus.OnClickItem();
  RunFor(kSettle);
  EXPECT_EQ(ItemCount(), before + 1);
  merge.root.Destroy();

  // With nothing of its item on the board, the step is passed over.
  TwoSteps& none = Steps();
  none.step.Add<MergeItemFocusTutorial>().itemId = "107_6_1";
  none.Begin();
  RunFor(kStart);
  EXPECT_TRUE(none.Ended());
}

TEST_F(BoardRelayTest, TheBubbleRelayRecordsItsIdWhetherOrNotTheGemsAreThere) {
  save.collectibles = {{currency_id::kGems, 0}, {currency_id::kEnergy, GameData::MAX_ENERGY}};
  PutBubble("3_3", "1_1_1");
  OpenBoard();
  Use("3_3", 0);
  TwoSteps& steps = Steps();
  auto& relay = steps.step.Add<ItemInformationTutorial>();
  steps.Begin();
  RunFor(kStart);

  relay.OnClickBreakBubble();
  RunFor(kSettle);
  EXPECT_TRUE(Data().IsDoneTutorial(ItemInformationTutorial::kBreakBubbleId));
  EXPECT_EQ(RecordAt("3_3")->ITEM_STATUS, ITEM_STATUS::DOUBLE_BUBBLE) << "without gems the bubble holds";

  Data().SetGem(100);
  relay.OnClickBreakBubble();
  RunFor(kSettle);
  EXPECT_EQ(RecordAt("3_3")->ITEM_STATUS, ITEM_STATUS::NONE);
  EXPECT_LT(Data().Gem(), 100);
  EXPECT_FALSE(steps.Ended()) << "its template ends the step";
}

TEST_F(BoardRelayTest, TheBoardRelaysOpenTheInventoryOrdersAndLevelPanels) {
  Put("3_3", "1_2_4");
  OpenBoard();
  TwoSteps& steps = Steps();
  auto& board = steps.step.Add<MergeGamePlayTutorial>();
  auto& level = steps.step.Add<InstructionFinishLevelTutorial>();
  steps.Begin();
  RunFor(kStart);

  // While a tutorial holds the inventory button, only the relay opens the inventory.
  Board().BtnInventory->Get<InventoryHolder>()->CanClick = false;
  board.OnClickInventoryBtn();
  RunFor(kSettle);
  EXPECT_TRUE(UIController::Instance()->InventoryPanelController->node().IsActive());
  UIController::Instance()->InventoryPanelController->OnHide();
  RunFor(1);

  board.OnClickTaskBtn();
  RunFor(kSettle);
  ASSERT_NE(FindObject<TaskPanelController>(), nullptr);
  FindObject<TaskPanelController>()->OnHide();
  RunFor(1);

  level.OnBtnFinishLevelClick();
  RunFor(kSettle);
  EXPECT_NE(FindObject<PanelLevelController>(), nullptr);
  EXPECT_FALSE(steps.Ended()) << "none of them ends the step";
  level.OnBtnFinishLevel2Click();
  RunUntil([] { return HasLoaded(scene::kDecoration); });
}

// Hears how the pieces are asked to show themselves.
TEST_F(BoardRelayTest, TheQueueAndChestRelaysPassTheTapOnAndEndTheirSteps) {
  Put("3_3", "107_6_1");
  for (int i = 0; i < 3; ++i) save.ListItemInQueue.push_back(NewItem("1_1_1"));
  OpenBoard();
  const size_t queued = Saved().ListItemInQueue.size();
  TwoSteps& queue = Steps();
  auto& taps = queue.step.Add<QueueItemTutorial>();
  queue.Begin();
  RunFor(kStart);
  for (int tap = 1; tap <= QueueItemTutorial::kTapsToEnd; ++tap) {
    taps.OnClickQueueItem();
    RunFor(kSettle);
    EXPECT_EQ(Saved().ListItemInQueue.size(), queued - tap) << "one item a tap";
    EXPECT_EQ(queue.Ended(), tap == QueueItemTutorial::kTapsToEnd) << "tap " << tap;
  }
  queue.root.Destroy();

  Use("3_3", 0);
  TwoSteps& chest = Steps();
  auto& relay = chest.step.Add<GetItemFromInventoryTutorial>();
  chest.Begin();
  RunFor(kStart);
  relay.OnBtnUnlockChestClick();
  RunFor(kSettle);
  EXPECT_EQ(RecordAt("3_3")->UnlockStart, unlock_state::kRunning);
  EXPECT_TRUE(chest.Ended());
}

// A step that waits for the reward popup: at once when none is open, else until it closes.
TEST_F(BoardRelayTest, TheRewardsStepWaitsForAnOpenPopupToClose) {
  Put("0_0", "1_2_4");
  OpenBoard();
  for (const bool popupOpen : {false, true}) {
    if (popupOpen) RewardPanelController::Spawn(RewardList{{"Coin", "5"}});
    RunFor(kSettle);
    Node& root = stage().ActiveScene().AddChild("Tutorial");
    root.Add<TutorialRoot>();
    auto& machine = root.AddChild("Steps").Add<StateMachine>();
    machine.AddState("Rewards").Add<WaitPanelDiscoveryTutorial>();
    machine.AddState("After").Add<TimeDelayTutorialState>().delay = 1000;
    const auto ended = [&] { return machine.CurrentState()->name == "After"; };
    root.Wake();
    RunFor(kStart);
    EXPECT_EQ(ended(), !popupOpen);
    if (popupOpen) {
      RunFor(2);
      EXPECT_FALSE(ended()) << "the popup is still open";
      Tap("RewardPopup/Close");
      RunFor(kSettle);
      EXPECT_TRUE(ended());
    }
    root.Destroy();
  }
}

struct SkinRequests : Component, IMessageHandle {
  void Start() override { Subscribe(*this, {Msg::OnChangeFurnitureSkin}); }
  void Handle(const Message& message) override {
    const auto& change = message.As<SkinChange>();
    heard.push_back({change.furnitureId, change.skin, change.shouldPlayAppear, change.isTaskDecoration});
  }
  std::vector<std::tuple<int, int, bool, bool>> heard;
};

class RestaurantRelayTest : public GameTest {
 protected:
  static constexpr int kTable = 103;
  static constexpr double kGlide = 1.5;

  RestaurantRelayTest() {
    Start();
    RunUntil([] { return RestaurantWorld::Instance() && !SceneController::Instance()->isLoading; });
    PassOpeningStory();
    requests = stage().Persistent().AddChild("Requests").Add<SkinRequests>();
    RunFor(0.5);
  }

  // A step with the part on it, entered at once.
  template <class T>
  T& Place(const std::function<void(T&)>& setUp = {}) {
    Node& step = stage().ActiveScene().AddChild("Step");
    T& part = step.Add<T>();
    if (setUp) setUp(part);
    step.Wake();
    RunFrames(2);
    return part;
  }

  Ref<SkinRequests> requests;
};

TEST_F(RestaurantRelayTest, StepsMoveTheCameraAndPosyAndAskThePiecesToShowThemselves) {
  const Vec2 view = CameraFurnitureFocus::Instance()->FocusPoint() + Vec2(160, -90);
  Place<SetTargetCamera>([&](SetTargetCamera& part) { part.targetPos = view; });
  RunFor(kGlide);
  EXPECT_EQ(CameraFurnitureFocus::Instance()->FocusPoint(), view);

  const Vec2 spot = CharacterAI::Instance()->target->position + Vec2(-120, 60);
  Place<SetCharacterTargetTutorial>([&](SetCharacterTargetTutorial& part) { part.characterTarget = spot; });
  EXPECT_EQ(CharacterAI::Instance()->target->position, spot);

  Place<FocusFurnitureTutorial>([](FocusFurnitureTutorial& part) { part.funitureId = kTable; });
  auto& tryOn = Place<DecorationSkinTutorial>([](DecorationSkinTutorial& part) {
    part.furnitureId = kTable;
    part.skin = 2;
  });
  EXPECT_EQ(requests->heard.size(), 1u) << "the skin is tried on only at the tap";
  tryOn.OnClickSkin();
  EXPECT_THAT(requests->heard, testing::ElementsAre(std::tuple{kTable, SkinChange::kFocusOnly, false, false},
                                                    std::tuple{kTable, 2, false, false}));

  auto& renovate = Place<RenovateBtnTutorial>([](RenovateBtnTutorial& part) { part.furnitureId = kTable; });
  renovate.OnClickRenovate();
  RunFor(kGlide);
  const auto* panel = FindObject<DecorationSkinPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->node().IsShown());
  EXPECT_EQ(panel->furnitureId, kTable);
}

// Counts the bounces asked of the first piece's task bubble.
struct BounceRequests : Component, IMessageHandle {
  void Start() override { Subscribe(*this, {Msg::OnTutorial10000000}); }
  void Handle(const Message&) override { ++count; }
  int count = 0;
};

class FirstRunTutorialTest : public GameTest {};

TEST_F(FirstRunTutorialTest, TheFirstRunTutorialBouncesTheCountersBubbleOnceItShowsTheCounter) {
  Start();
  const Ref<BounceRequests> bounces = stage().Persistent().AddChild("Bounces").Add<BounceRequests>();
  WaitFor("Skip");
  Tap("Skip");
  // The welcome: two lines of talk.
  for (int line = 0; line < 2; ++line) {
    WaitFor("Continue");
    RunFor(0.5);
    EXPECT_EQ(bounces->count, 0);
    Tap("Continue");
  }
  RunFor(2);
  EXPECT_EQ(bounces->count, 1);
}

}  // namespace
}  // namespace mg
