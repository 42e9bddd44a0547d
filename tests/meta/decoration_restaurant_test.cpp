/*
 * Plays the restaurant scene through the real interface: pieces swapping their looks, the skin
 * panel, the renovation menu, task bubbles and claims, and the camera. Tests reach it through a
 * fixture that starts a game, passes the opening story and, if asked, edits the save and restarts
 * so that the scene is built from the edited state. Actions go in as taps, drags, broadcasts or
 * controller calls; results are read from the drawn nodes, the data in memory and the save on
 * disk. Since a swap waits for the camera and then animates, a test has to let time run before it
 * looks. Skins 0 to 3 are the worn, bakery, bistro and seaside looks.
 */
#include <map>

#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/data/save_file.h"
#include "core/scenes/scene_controller.h"
#include "engine/anim/animator.h"
#include "engine/base/geometry.h"
#include "engine/draw/camera.h"
#include "engine/draw/image.h"
#include "engine/path/walk_grid.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "meta/character/character_ai.h"
#include "meta/decoration/bubble_spread.h"
#include "meta/decoration/decoration_btn.h"
#include "meta/decoration/decoration_data_controller.h"
#include "meta/decoration/decoration_item.h"
#include "meta/decoration/decoration_skin_panel.h"
#include "meta/decoration/piece_drawing.h"
#include "meta/decoration/renovate_bubble_frame.h"
#include "meta/decoration/restaurant_layout.h"
#include "meta/decoration/restaurant_world.h"
#include "meta/missions/daily_missions_controller.h"
#include "meta/tasks/task_detail_panel.h"
#include "tests/support/game_test.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kCounter = 112;   // Standing, level 1's piece.
constexpr int kTable = 103;     // Standing; skins cost 0, 0, 40 and 75.
constexpr int kFloor = 101;     // Tiles the café's ground.
constexpr int kDoorWall = 102;  // Task 1_4_1 renovates it with skin 1.
constexpr double kSwap = 2;     // Enough for a camera glide, the wait after it and an animation.

class RestaurantTest : public GameTest {
 protected:
  // Starts a game whose furniture states are set by `prepare`, in the restaurant.
  void Open(const std::function<void(GameData&)>& prepare = {}) {
    // The first start passes the story and gives a save to edit. With a prepare function the
    // edited save is written and the game restarted, because the pieces take their looks when the
    // scene is built.
    Start();
    InRestaurant();
    PassOpeningStory();
    if (!prepare) return;
    prepare(Data().GetGameData());
    Data().SaveData(false);
    Restart();
    InRestaurant();
  }
  void InRestaurant() {
    // The world may exist while the loading screen is still up, so both conditions are needed
    // before a tap can land.
    RunUntil([] { return RestaurantWorld::Instance() && !SceneController::Instance()->isLoading; });
    RunFor(0.5);
  }
  static DecorationState& State(int id) {
    return *DecorationDataController::Instance()->GetDecorationState(id);
  }
  // Changes the data alone and tells no piece, which is why it is used before the restart. An id
  // without a state is passed over.
  static void SetSkins(GameData& save, int id, std::vector<int> skins) {
    for (DecorationState& state : save.decorationStates) {
      if (state.id == id) state.skins = skins;
    }
  }
  static DecorationItem& Piece(int id) { return *RestaurantWorld::Instance()->FindFurniture(id); }
  // The looks that the piece has standing, oldest first.
  static std::vector<std::string> Looks(int id) {
    // A piece in the middle of a swap has two drawings, the old one first, so the length of this
    // list shows whether the swap is over.
    std::vector<std::string> looks;
    for (Node* child : Piece(id).node().Children()) {
      if (const PieceDrawing* drawing = child->Get<PieceDrawing>()) looks.push_back(drawing->sprite->name);
    }
    return looks;
  }
  GameData OnDisk() { return SaveFile::Decode(host().Data().Read("data.dat").value_or("")); }
  static std::vector<int> SavedSkins(const GameData& save, int id) {
    for (const DecorationState& state : save.decorationStates) {
      if (state.id == id) return state.skins;
    }
    return {};
  }
  static int SavedSkin(const GameData& save, int id) { return SkinOf(SavedSkins(save, id)); }
  // Goes through a temporary state so that the saved list is read by the same rule as the live
  // one.
  static int SkinOf(std::vector<int> skins) {
    DecorationState state;
    state.skins = std::move(skins);
    return state.Skin();
  }
  static bool PanelIsOpen() { return FindObject<DecorationSkinPanel>() != nullptr; }
  static Camera& View() { return *RestaurantWorld::Instance()->camera; }
  Vec2 PieceOnScreen(int id) { return driver().Locate(fmt::format("Furniture_{}/Skin", id)); }
};

TEST_F(RestaurantTest, PiecesShowTheirSavedLookAndAnAppliedSkinSwapsInAfterTheCamera) {
  Open([](GameData& save) { SetSkins(save, kCounter, {0, 0, 1, -1}); });
  EXPECT_THAT(Looks(kCounter), ElementsAre("counter.bistro"));
  EXPECT_THAT(Looks(kFloor), ElementsAre("floor_checker.worn")) << "nothing applied shows the worn look";

  // Empties the record, so that the sound found below can come only from this swap.
  TakeSounds();
  DecorationDataController::Instance()->SetDecorationSkin(kFloor, 1, false);
  RunFor(0.2);
  EXPECT_THAT(Looks(kFloor), ElementsAre("floor_checker.worn")) << "the camera goes first";
  EXPECT_TRUE(driver().WaitUntil([] { return Looks(kFloor).size() == 2; }, kSwap));
  EXPECT_THAT(Looks(kFloor), ElementsAre("floor_checker.worn", "floor_checker.bakery"))
      << "tiles are laid over the old ones";
  EXPECT_THAT(TakeSounds(), Contains("sfx_renovate"));
  RunFor(kSwap);
  EXPECT_THAT(Looks(kFloor), ElementsAre("floor_checker.bakery"));

  // Skin 3 is still locked for the counter, but the controller applies it without asking for a
  // purchase.
  DecorationDataController::Instance()->SetDecorationSkin(kCounter, 3, false);
  RunFor(kSwap);
  EXPECT_THAT(Looks(kCounter), ElementsAre("counter.seaside"));
  EXPECT_EQ(SavedSkin(OnDisk(), kCounter), 3);
}

TEST_F(RestaurantTest, TheFirstRunBouncesTheCountersTaskBubbleWhenItPointsTheCounterOut) {
  // Started by hand because Open would pass the story, and with it the talk that this test
  // follows.
  Start();
  InRestaurant();
  ASSERT_TRUE(driver().WaitUntil([this] { return CanTap("Skip"); }, 3));
  Tap("Skip");
  const Animator& bubble = *Piece(kCounter).taskBubble->Get<Animator>();
  // The story's end, then two lines of talk, come before the counter is looked at.
  const bool bounced = driver().WaitUntil(
      [&] {
        // The talk is tapped on from inside the condition, so one wait both moves the story along
        // and watches for the bounce, which could be over before a later check.
        if (CanTap("Continue")) Tap("Continue");
        return bubble.IsPlaying("TaskComplete");
      },
      20);
  EXPECT_TRUE(bounced);
}

TEST_F(RestaurantTest, OfOverlappingSwapsOnlyTheLastLeavesALook) {
  Open();
  // A standing piece replaces its look while the floor lays the new one over the old, so both ways
  // of swapping are tried.
  for (const int id : {kTable, kFloor}) {
    DecorationItem& piece = Piece(id);
    // The three swaps start in the same frame. Whatever the earlier two have put up must be gone
    // in the end, leaving skin 3 alone.
    piece.StartRoutine(piece.ChangeSkin(1, false));
    piece.StartRoutine(piece.ChangeSkin(2, true));
    piece.StartRoutine(piece.ChangeSkin(3, false));
    RunFor(kSwap);
    EXPECT_EQ(Looks(id).size(), 1u) << id;
    EXPECT_EQ(Looks(id).back(), RestaurantLayout::Shipped().PieceSprite(id, 3)) << id;
  }
}

TEST_F(RestaurantTest, ALongPressOpensTheSkinPanelAndAShortOrHastyOneDoesNot) {
  Open([](GameData& save) { SetSkins(save, kTable, {0, 1, -1, -1}); });
  const Vec2 table = PieceOnScreen(kTable);
  driver().Down(table);
  RunFor(1.2);
  ASSERT_TRUE(IsShown("HoldMarker"));
  const Node& marker = Find("HoldMarker");
  // The marker's position is relative to its parent, so the touch point is brought into the same
  // space. Y grows downwards there, so a marker above the finger has the smaller value.
  const Vec2 finger = marker.Parent()->WorldToLocal(table);
  EXPECT_NEAR(marker.position.x, finger.x, 0.5f);
  EXPECT_NEAR(finger.y - marker.position.y, 0.25f * kUnit, 0.5f) << "a little above the finger, not under it";
  driver().Up();
  EXPECT_FALSE(IsShown("HoldMarker"));
  RunFor(0.3);
  // This press is as long as one that opens the panel, but it begins 0.3 s after the last release.
  // The check after it also covers the first press, let go after 1.2 s.
  driver().Down(table);
  RunFor(1.7);
  driver().Up();
  EXPECT_FALSE(PanelIsOpen()) << "a press soon after a release is ignored";

  // After 0.6 s without a touch, a press of 1.6 s is accepted.
  RunFor(0.6);
  driver().Down(table);
  RunFor(1.6);
  driver().Up();
  ASSERT_TRUE(PanelIsOpen());
  EXPECT_EQ(FindObject<DecorationSkinPanel>()->furnitureId, kTable);
  EXPECT_TRUE(IsShown("Skin_1") && IsShown("Skin_2") && IsShown("Skin_3"));
}

TEST_F(RestaurantTest, TheSkinPanelPreviewsBuysAppliesAndClosesBackToTheSavedLook) {
  // The table starts with skin 1 applied and two priced skins locked. The 100 gold pays for skin 2
  // at 40 but then leaves too little for skin 3 at 75.
  Open([](GameData& save) {
    SetSkins(save, kTable, {0, 1, -1, -1});
    save.DoneTasks.push_back("0_2_1");  // which shows the home screen's Decorate
    for (Collectible& currency : save.collectibles) {
      if (currency.id == currency_id::kGold) currency.amount = 100;
    }
  });
  Tap("Decorate");
  EXPECT_FALSE(IsShown(fmt::format("Renovate_{}", kCounter))) << "a worn piece has no bubble";
  Tap(fmt::format("Renovate_{}", kTable));
  RunFor(kSwap);
  ASSERT_TRUE(PanelIsOpen());
  EXPECT_TRUE(CanTap("Apply")) << "the applied skin is previewed";
  EXPECT_TRUE(CanTap("Skin_1/Buy")) << "an owned skin keeps its button";
  // which says whose it is, and names no price
  const auto buyButton = [&](int skin) -> Button& {
    return *Find(fmt::format("Skin_{}", skin)).Find("Buy")->Get<Button>();
  };
  EXPECT_EQ(buyButton(1).label->GetText(), "Yours");
  EXPECT_FALSE(buyButton(1).icon->node().IsShown());
  EXPECT_EQ(buyButton(2).label->GetText(), "40");
  EXPECT_TRUE(buyButton(2).icon->node().IsShown());

  // A tap on a skin changes the look in the room without touching the state, so even a locked skin
  // can be seen before it is bought.
  Tap("Skin_3");
  RunFor(kSwap);
  EXPECT_THAT(Looks(kTable), ElementsAre("table_set.seaside"));
  EXPECT_FALSE(CanTap("Apply")) << "a locked skin cannot be applied";
  Tap("Skin_2");
  RunFor(kSwap);
  EXPECT_THAT(Looks(kTable), ElementsAre("table_set.bistro"));

  // Buying takes 40 of the 100 gold and turns the skin from -1 to 0, owned but not applied. Daily
  // mission 9 counts the purchase.
  Tap("Skin_2/Buy");
  EXPECT_EQ(Data().Gold(), 60);
  EXPECT_THAT(State(kTable).skins, ElementsAre(0, 1, 0, -1));
  EXPECT_EQ(DailyMissionsController::Instance()->GetDailyMissionsSave(9)->GetValueToInt(), 1);
  EXPECT_THAT(SavedSkins(OnDisk(), kTable), ElementsAre(0, 1, -1, -1)) << "a purchase alone is not written";
  EXPECT_EQ(buyButton(2).label->GetText(), "Yours");
  EXPECT_FALSE(buyButton(2).icon->node().IsShown());
  Tap("Skin_3/Buy");
  EXPECT_EQ(Data().Gold(), 60) << "too little gold buys nothing";
  EXPECT_EQ(State(kTable).skins[3], DecorationState::kLocked);
  WaitFor("Shop/Close");  // and it offers gold
  Tap("Shop/Close");
  RunFor(0.5);

  // An owned skin keeps its button: it previews the skin, or offers gold to one who could not have bought it.
  Tap("Skin_3");
  RunFor(kSwap);
  Tap("Skin_2/Buy");
  RunFor(kSwap);
  EXPECT_THAT(Looks(kTable), ElementsAre("table_set.bistro"));
  EXPECT_TRUE(CanTap("Apply"));
  // The amount is a difference: 5 - 60 adds -55 and leaves 5 gold, less than the 40 that skin 2
  // costs. The button then opens the shop although the skin is owned, and takes nothing.
  Data().AddGold(5 - Data().Gold());
  Tap("Skin_2/Buy");
  WaitFor("Shop/Close");
  Tap("Shop/Close");
  RunFor(0.5);
  EXPECT_EQ(Data().Gold(), 5);
  EXPECT_THAT(State(kTable).skins, ElementsAre(0, 1, 0, -1));
  // Brings the gold back to 60 before the skin is applied.
  Data().AddGold(55);

  Tap("Skin_2");
  RunFor(kSwap);
  Tap("Apply");
  RunFor(kSwap);
  EXPECT_FALSE(PanelIsOpen());
  EXPECT_TRUE(IsShown(fmt::format("Renovate_{}", kTable))) << "back in the renovation menu";
  EXPECT_EQ(SavedSkin(OnDisk(), kTable), 2);
  EXPECT_THAT(Looks(kTable), ElementsAre("table_set.bistro"));

  // Skin 1 is previewed but not applied, so closing has something to undo and must bring back skin
  // 2 from the state.
  Tap(fmt::format("Renovate_{}", kTable));
  RunFor(kSwap);
  Tap("Skin_1");
  RunFor(kSwap);
  Tap("SkinBar/Close");
  RunFor(kSwap);
  EXPECT_THAT(Looks(kTable), ElementsAre("table_set.bistro")) << "closing shows the saved skin again";
  // The worn look is left out of the count: skins 1 and 2 are owned and skin 3 is locked, which
  // makes 2 of 3.
  EXPECT_EQ(Find(fmt::format("Renovate_{}", kTable)).GetInChildren<Label>()->GetText(), "2/3");
  Tap("Back");
  EXPECT_FALSE(IsShown(fmt::format("Renovate_{}", kTable)));
}

// Every piece renovated, as late in the game, and the renovation menu open, on a screen of the given size.
class RenovationMenuTest : public RestaurantTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  void SetUp() override {
    // The size has to be set before Open, which starts the game on that device.
    options.device.screenSize = GetParam();
    Open([](GameData& save) {
      for (DecorationState& state : save.decorationStates) {
        // A piece with four skins becomes 0, 1, -1, -1: the worn look owned, the first renovation
        // applied and the rest locked. The size check is for a piece that has no second skin.
        state.skins.assign(state.skins.size(), DecorationState::kLocked);
        state.skins[0] = 0;
        if (state.skins.size() > 1) state.skins[1] = 1;
      }
      save.DoneTasks.push_back("0_2_1");  // which shows the home screen's Decorate
      save.Tutorials.push_back(CharacterAI::TUTORIAL_FIRST_TASK);
    });
  }
  // Follows the order of the furniture, so the first entry belongs to the same piece as long as
  // the same bubbles are shown.
  static std::vector<const Node*> ShownBubbles() {
    std::vector<const Node*> shown;
    for (const Ref<DecorationItem>& item : RestaurantWorld::Instance()->furniture) {
      if (item->decorationBubble->IsShown()) shown.push_back(item->decorationBubble.Get());
    }
    return shown;
  }
  // The café's pieces that stand or hang lie whole on the screen.
  void ExpectCafeInView() {
    const Rect screen = stage().ActiveScene().WorldRect();
    for (const Ref<DecorationItem>& item : RestaurantWorld::Instance()->furniture) {
      const RestaurantLayer layer = RestaurantLayout::Shipped().FindPiece(item->id)->layer;
      // The hundreds of an id give the area, so 112 / 100 = 1 is the café. Floors and rugs are
      // left out, as is a piece with no look standing.
      if (item->id / 100 != 1 || !item->activeSkin || layer == RestaurantLayer::Floor ||
          layer == RestaurantLayer::Rug)
        continue;
      const PieceDrawing& drawing = *item->activeSkin->Get<PieceDrawing>();
      // The drawing's bounds are in its own space and are taken to the world to be compared with
      // the screen's rectangle.
      const Rect look = item->activeSkin->ToWorld().Bounds(drawing.Bounds());
      EXPECT_TRUE(screen.Contains(look)) << "piece " << item->id << " is cut by the screen's edge";
    }
  }
  // Each bubble a fingertip large or more and as large as at the start, clear of every other, its tail
  // pointing at its piece; those a finger can take are wholly in the room between the bars.
  void ExpectBubblesInPlace(float size) {
    const std::vector<const Node*> shown = ShownBubbles();
    // Without enough bubbles the checks below would pass on next to nothing, so a short list ends
    // them here.
    ASSERT_GE(shown.size(), 20u);
    const Rect room = FindObject<RenovateBubbleFrame>()->Room();
    for (size_t i = 0; i < shown.size(); ++i) {
      const Node& bubble = *shown[i];
      const Rect rect = bubble.WorldRect();
      EXPECT_GE(rect.Size().x, theme::kTouchTarget) << bubble.name;
      EXPECT_NEAR(rect.Size().x, size, 0.5f) << bubble.name << " keeps its size on the screen";
      // Taking j below i compares a pair once. Two round bubbles of this width do not overlap when
      // their centres are at least one width apart.
      for (size_t j = 0; j < i; ++j) {
        EXPECT_GE(glm::distance(rect.Centre(), shown[j]->WorldRect().Centre()), size)
            << bubble.name << " touches " << shown[j]->name;
      }
      // The name ends in the piece's id, so "Renovate_103" gives 103. A bubble renamed without its
      // number after the first underscore would break this.
      const int id = std::stoi(bubble.name.substr(bubble.name.find('_') + 1));
      // The anchor in the layout is in the restaurant's own coordinates and moves on the screen
      // with the camera, so it is converted anew at each call.
      const Vec2 point =
          RestaurantWorld::Instance()->world->ToWorld()(RestaurantLayout::Shipped().FindPiece(id)->bubble);
      const Node* tail = bubble.Find("Tail");
      ASSERT_TRUE(tail && tail->ChildCount() > 0) << bubble.name << " has no tail";
      const Node& tailTip = *tail->Children().front();
      // Both directions start at the bubble's centre, and a product above 0.99 allows about 8
      // degrees between them. A bubble lying exactly on its anchor has no direction and would
      // fail.
      const Vec2 along = tailTip.WorldPosition() - rect.Centre(), toPiece = point - rect.Centre();
      EXPECT_GT(glm::dot(glm::normalize(along), glm::normalize(toPiece)), 0.99f)
          << bubble.name << "'s tail points away from its piece";
      // A bubble that has been scrolled out or lies under a bar cannot be tapped and is excused
      // from being wholly in view.
      if (CanTap(bubble.name))
        EXPECT_TRUE(room.Contains(rect)) << bubble.name << " is cut off or under a bar";
    }
  }
};

TEST_P(RenovationMenuTest, FramesTheCafeAndKeepsEachBubbleItsSizeClearOfTheOthersAndPointingAtItsPiece) {
  {
    SCOPED_TRACE("home");
    ExpectCafeInView();
  }
  Tap("Decorate");
  RunFor(1.5);
  {
    SCOPED_TRACE("decorate");
    ExpectCafeInView();
  }
  // Taken once at the start, so that dragging and zooming are measured against the same size.
  const float size = ShownBubbles().front()->WorldRect().Size().x;
  ExpectBubblesInPlace(size);

  // A bubble's place relative to its piece does not depend on where the camera looks, so it shows
  // whether a drag has shuffled the bubbles.
  const auto offsets = [] {
    std::map<std::string, Vec2> from;
    for (const Ref<DecorationItem>& item : RestaurantWorld::Instance()->furniture)
      from[item->decorationBubble->name] =
          item->decorationBubble->WorldPosition() - item->node().WorldPosition();
    return from;
  };
  const auto before = offsets();
  // The points are meant for a screen 1080 wide, and the pixel scale fits them to the size under
  // test.
  Drag(Vec2(800, 1000) * stage().PixelScale(), Vec2(300, 800) * stage().PixelScale());
  RunFor(0.3);
  ExpectBubblesInPlace(size);
  // A drag may carry the bubbles along with the room but not spread them anew: less than one unit
  // of drift is allowed.
  for (const auto& [name, offset] : offsets()) EXPECT_LT(glm::distance(offset, before.at(name)), 1) << name;

  // Three notches out, then six in, which ends closer than the start. Offsets are not compared
  // here, since bubbles of a fixed size must spread differently at another zoom.
  for (const float notches : {-3.f, 6.f}) {
    driver().Wheel(Vec2(540, 960) * stage().PixelScale(), notches);
    RunFor(1.2);
    ExpectBubblesInPlace(size);
  }
}

// The first two sizes share the 9:16 shape at different resolutions, and the third is a wider 3:4.
// The size becomes the test's name, such as 720x1280.
INSTANTIATE_TEST_SUITE_P(, RenovationMenuTest,
                         testing::Values(glm::ivec2(1080, 1920), glm::ivec2(720, 1280),
                                         glm::ivec2(1536, 2048)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_F(RestaurantTest, RenovateBubblesAreSpreadApartEachNearItsAnchor) {
  Open();
  std::vector<Vec2> anchors;
  for (const RestaurantPiece& piece : RestaurantLayout::Shipped().pieces) anchors.push_back(piece.bubble);
  // Equal anchors give no direction in which to part them, so the spreading needs an answer of its
  // own for this case.
  anchors.push_back(anchors.front());  // two pieces on one point
  constexpr float kSpacing = 124;
  const std::vector<Vec2> spots = SpreadBubbles(anchors, kSpacing);
  ASSERT_EQ(spots.size(), anchors.size());
  // Smallest y first, then smallest x. Of equal anchors the search returns the earlier, so if the
  // doubled point comes first, the original and not its copy must keep the place.
  const auto first =
      std::ranges::min_element(anchors, {}, [](Vec2 anchor) { return std::pair(anchor.y, anchor.x); });
  EXPECT_EQ(spots[first - anchors.begin()], *first) << "the first in reading order keeps its anchor";
  for (size_t i = 0; i < spots.size(); ++i) {
    // With a spacing of 124, a bubble may be pushed less than 186 from its anchor.
    EXPECT_LT(glm::distance(spots[i], anchors[i]), 1.5f * kSpacing) << i;
    for (size_t j = 0; j < i; ++j)
      ASSERT_GE(glm::distance(spots[i], spots[j]), kSpacing - 0.01f) << i << " " << j;
  }
}

TEST(RenovateMarkTest, StandsForALookNotOwnedThatIsFreeOrWithinTheGold) {
  const DecorationData row{.id = kTable, .skinPrices = {0, 0, 40, 75}};
  struct Case {
    std::vector<int> skins;
    int gold;
    bool marked;
  };
  // Entries in a list line up with the row's prices 0, 0, 40 and 75. Gold equal to the price is
  // enough, which is why 39 and 40, and 74 and 75, are tried as pairs.
  const Case cases[] = {
      {{0, 1, -1, -1}, 39, false},                               // neither locked look is within reach
      {{0, 1, -1, -1}, 40, true},                                // the cheaper one is
      {{0, 1, 0, -1}, 74, false},                                // the cheaper one is owned
      {{0, 1, 0, -1}, 75, true},    {{0, -1, -1, -1}, 0, true},  // a free look is waiting
      {{0, 0, 0, 1}, 1000, false},                               // everything owned
      {{-1, 1, 0, 0}, 1000, false},                              // the worn look is never for sale
  };
  for (const Case& each : cases) {
    DecorationState state;
    state.skins = each.skins;
    EXPECT_EQ(HasLookToTake(state, row, each.gold), each.marked)
        << testing::PrintToString(each.skins) << " with " << each.gold;
  }
}

TEST_F(RestaurantTest, BannersLiftTheBottomBarsAndTheFirstCloseOfTheMenuBoardRecordsTheRatingPrompt) {
  Open([](GameData& save) {
    SetSkins(save, 113, {0, 1, -1, -1});
    save.DoneTasks.push_back("0_2_1");  // which shows the home screen's Decorate
  });
  Tap("Decorate");
  Broadcast(Msg::OnBannerStateChange, true);
  // The bar hangs from the bottom edge and y grows downwards, so the distance it is lifted appears
  // as a negative position.
  EXPECT_EQ(Find("MenuBar").position.y, -MenuDecorationState::kBottomWithBanner);
  Broadcast(Msg::OnBannerStateChange, false);
  EXPECT_EQ(Find("MenuBar").position.y, -MenuDecorationState::kBottomWithoutBanner);

  // Opens the panel by message instead of a tap on the bubble, with the menu still behind it.
  // Piece 113 has skin 1 applied, so it can be restyled.
  Broadcast(Msg::ActiveSelectSkin, 113);
  RunFor(kSwap);
  Broadcast(Msg::OnBannerStateChange, true);
  EXPECT_EQ(Find("SkinBar").position.y, -DecorationSkinPanel::kBottomWithBanner);
  // Checked before the close as well, to show that closing the panel is what records the prompt.
  EXPECT_FALSE(Data().IsDoneTutorial(DecorationSkinPanel::kRateUsTutorial));
  Tap("SkinBar/Close");
  EXPECT_TRUE(Data().IsDoneTutorial(DecorationSkinPanel::kRateUsTutorial));
  EXPECT_TRUE(IsShown(fmt::format("Renovate_{}", 113))) << "opened from the menu, it goes back there";
}

TEST_F(RestaurantTest, TheTaskBubbleCountsTheLevelsDoneTasksAsTheyAreClaimed) {
  Open();
  Data().SetLevel(4);  // Three tasks, on the door wall; the first is claimed for reaching the level.
  // Setting the level does not hand out its tasks by itself here: the check does, and the
  // broadcast then shows the bubbles as the home screen would.
  Data().ReCheckGameTask();
  Broadcast(Msg::ShowTaskPopUp);
  RunFor(0.5);
  ASSERT_TRUE(Piece(kDoorWall).taskBubble->IsShown());
  const DecorationBtn& progress = *Piece(kDoorWall).taskProgress;
  EXPECT_TRUE(progress.node().IsShown());
  EXPECT_EQ(progress.tmp->GetText(), "0/3");
  EXPECT_EQ(progress.sprProcess->fillAmount, 0);

  DecorationDataController::Instance()->ShowTaskDetail(*Data().GetGameTaskData("1_4_1"));
  WaitFor("Claim");
  Tap("Claim");
  // The extra second leaves room for the claim's own steps before the camera and the swap.
  RunFor(kSwap + 1);
  EXPECT_EQ(progress.tmp->GetText(), "1/3") << "the bubble stays up through the claim";
  EXPECT_FLOAT_EQ(progress.sprProcess->fillAmount, 1.f / 3);

  // Served on the board meanwhile: the count is right when the home screen comes back.
  Data().GetGameData().DoneTasks.push_back("0_1_2");
  // Adding to the list directly sends no message, so the bubble is hidden and shown again to make
  // it recount: the claimed task and this one give 2 of 3.
  Broadcast(Msg::HideTaskPopUp);
  Broadcast(Msg::ShowTaskPopUp);
  RunFor(0.5);
  EXPECT_EQ(progress.tmp->GetText(), "2/3");
}

TEST_F(RestaurantTest, AClaimedTaskRenovatesItsPieceEvenWhenTheSceneGoesDuringTheWait) {
  Open();
  Data().SetLevel(4);
  Data().ReCheckGameTask();
  const GameTask& task = *Data().GetGameTaskData("1_4_1");
  DecorationDataController::Instance()->ShowTaskDetail(task);
  // Touches are blocked from the request until the popup is up, so that nothing else can be tapped
  // in between.
  EXPECT_TRUE(IsShown("InputBlocker"));
  WaitFor("Claim");
  EXPECT_FALSE(IsShown("InputBlocker"));
  Tap("Claim");
  RunFor(kSwap + 1);
  EXPECT_THAT(Looks(kDoorWall), ElementsAre("wall_cafe.bakery"));
  EXPECT_EQ(SavedSkin(OnDisk(), kDoorWall), 1);

  // The same claim road for a second piece, leaving for the board at once.
  DecorationDataController::Instance()->UnlockDecoration(kDoorWall);
  // With the wall locked again and the done tasks forgotten, the same task can be claimed twice,
  // and a saved skin 1 can come only from the second claim.
  Data().GetGameData().DoneTasks.clear();
  Data().ReCheckGameTask();
  DecorationDataController::Instance()->ShowTaskDetail(task);
  WaitFor("Claim");
  Tap("Claim");
  // Leaves in the same frame as the claim, while the renovation still waits. The skin must reach
  // the save even though the scene that would show it is gone.
  SceneController::Instance()->LoadScene(scene::kMerge, true, true);
  RunFor(3);
  EXPECT_EQ(SavedSkin(OnDisk(), kDoorWall), 1);
  // The swap was never seen, so the look is checked in a scene built afresh from the save.
  Restart();
  InRestaurant();
  EXPECT_THAT(Looks(kDoorWall), ElementsAre("wall_cafe.bakery"));
}

TEST_F(RestaurantTest, FromTheBoardATasksPopupWaitsForTheRestaurantAndAFailedOneLeavesNoBlocker) {
  Open();
  Tap("Play");
  RunUntil([] { return ActiveScene().name == scene::kMerge && !SceneController::Instance()->isLoading; });
  const GameTask& task = *Data().GetGameTaskData(Data().GetGameData().CurrentTasks.at(0));
  // The first task's detail brings a tutorial of its own, which would cover the popup's close.
  Data().AddDoneTutorial("0_1_1_1");
  // Asked for on the board, the popup first needs the restaurant to be loaded, and the wait below
  // spans that change of scene.
  DecorationDataController::Instance()->ShowTaskDetail(task);
  RunUntil([] { return FindObject<TaskDetailPanel>() != nullptr; });
  EXPECT_EQ(ActiveScene().name, scene::kDecoration);
  EXPECT_FALSE(SceneController::Instance()->isLoading) << "the popup comes after the loading ends";
  Tap("TaskDetail/Close");
  RunFor(1);

  // Makes the popup fail while it is being built, after the blocker is up. The error must be
  // reported once and the blocker still be taken down.
  DecorationDataController::Instance()->taskDetailTemplate = [](const GameTask&) -> TaskDetailPanel& {
    throw std::runtime_error("no such template");
  };
  DecorationDataController::Instance()->ShowTaskDetail(task);
  RunFor(1);
  EXPECT_FALSE(IsShown("InputBlocker"));
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_TRUE(CanTap("Play")) << "the screen still takes touches";
}

TEST_F(RestaurantTest, DragsMoveTheViewAndPinchesAndTheWheelZoomWithinBounds) {
  Open();
  const float size = View().orthographicSize;
  const Vec2 before = View().follow->position;
  // The finger goes 200 left and 100 up, so the view goes right and down in the same proportion, 2
  // to 1.
  Drag(Vec2(700, 900), Vec2(500, 800));
  const Vec2 moved = View().follow->position - before;
  EXPECT_GT(moved.x, 0);
  EXPECT_GT(moved.y, 0);
  EXPECT_NEAR(moved.x / moved.y, 2, 0.2) << "the world follows the finger";

  // Moves two fingers apart evenly about the point (540, 960) in 20 steps and leaves them down, so
  // that the view can be examined while the pinch is still held.
  const auto pinch = [&](float from, float to) {
    driver().Down({540 - from, 960}, 0);
    driver().Down({540 + from, 960}, 1);
    for (int step = 1; step <= 20; ++step) {
      const float spread = from + (to - from) * step / 20.f;
      driver().Move({540 - spread, 960}, 0);
      driver().Move({540 + spread, 960}, 1);
    }
  };
  pinch(100, 500);
  // A smaller orthographic size shows less of the world, which means closer.
  EXPECT_LT(View().orthographicSize, size * 0.8f) << "spreading fingers zoom in";
  // There are two bounds: a held pinch may reach half the starting size, and once the fingers lift
  // the view settles at 0.6 of it.
  pinch(100, 1000);
  RunFor(0.5);
  EXPECT_NEAR(View().orthographicSize, size * 0.5f, 0.2f) << "held at the closest bound while pinching";
  driver().Up(0);
  driver().Up(1);
  RunFor(1.2);
  EXPECT_NEAR(View().orthographicSize, size * 0.6f, 0.05f) << "and eased back to the resting bound";

  // The wheel goes far beyond what is allowed, so the view must stop at 1.4 times the starting
  // size, the outer bound.
  driver().Wheel({540, 960}, -20);
  RunFor(1.2);
  EXPECT_NEAR(View().orthographicSize, size * 1.4f, 0.05f);
  // Pulls the world right and down, which drives the view towards the top left corner; that is why
  // the lower bounds are the ones checked.
  Drag(Vec2(100, 100), Vec2(1000, 1800));
  const Rect bounds = RestaurantLayout::Shipped().cameraBounds;
  // Half of what the camera sees, in world units: the screen's size divided by the zoom, then by
  // two. The edge of the view, not its centre, has to stay inside.
  const Vec2 half = View().node().Size() / (2 * View().Zoom());
  EXPECT_GE(View().follow->position.x - half.x, bounds.min.x - 1) << "the view stays on the drawn ground";
  EXPECT_GE(View().follow->position.y - half.y, bounds.min.y - 1);
}

TEST_F(RestaurantTest, TheLayoutNamesATableRowAndFourLooksForEveryPieceAndAGroundToWalkOn) {
  Open();
  const RestaurantLayout& layout = RestaurantLayout::Shipped();
  EXPECT_EQ(layout.pieces.size(), 168u);
  for (const RestaurantPiece& piece : layout.pieces) {
    // An unknown id would return the first row instead of failing, so the id of the row found is
    // compared.
    EXPECT_EQ(DecorationDataController::Instance()->GetDecorationData(piece.id).id, piece.id);
    for (int skin = 0; skin < 4; ++skin)
      EXPECT_TRUE(HasSprite(layout.PieceSprite(piece.id, skin))) << piece.id;
  }
  const WalkGrid& grid = *RestaurantWorld::Instance()->walkGrid;
  for (const Vec2 point : RestaurantWorld::Instance()->WanderPoints()) EXPECT_TRUE(grid.IsWalkable(point));
  EXPECT_EQ(RestaurantWorld::Instance()->WanderPoints(2).size(), layout.FindArea(2)->wander.size());
  const Polygon& counter = layout.FindPiece(kCounter)->blocked.at(0);
  Vec2 middle(0);
  // The mean of the corners is taken as a point inside the counter's blocked ground.
  for (const Vec2 corner : counter) middle += corner / static_cast<float>(counter.size());
  EXPECT_FALSE(grid.IsWalkable(middle)) << "furniture blocks the way";
  EXPECT_FALSE(grid.IsWalkable({-1500, 2500})) << "the street is not the café";

  // A layer name that the layout does not know is refused while parsing, so a misspelt one cannot
  // go unnoticed.
  EXPECT_THROW(RestaurantLayout::Parse(R"({"groundColour": "#a8d98a", "cameraBounds": [0, 0, 1, 1],
      "focusBounds": [0, 0, 1, 1], "pieces": [{"id": 1, "layer": "ceiling", "position": [0, 0]}]})"),
               JsonError);
}

}  // namespace
}  // namespace mg
