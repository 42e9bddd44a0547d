/*
 * Drives a wandering café character through simulated frames and checks her walking, facing, draw
 * order, greeting, focusing, cheering, gesturing and teardown. The fixture sets up messages and
 * audio, and Build then lays out a floor and table and puts her on a walk grid, keeping references
 * to both the patch and her. The helpers read her through those references, so a test must call
 * Build before using them. Time passes only when a test runs frames, which is why many checks come
 * in pairs just before and just after an expected moment.
 */
#include "meta/character/character_ai.h"

#include <cstdlib>
#include <glm/trigonometric.hpp>
#include <set>

#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "engine/anim/animator.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/image.h"
#include "engine/draw/texture.h"
#include "engine/host/prefs.h"
#include "engine/path/path_agent.h"
#include "engine/scene/time.h"
#include "meta/character/character_view.h"
#include "meta/character/character_virtual_camera_assign.h"
#include "meta/character/wander_states.h"
#include "tests/support/stage_test.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

using testing::Contains;
using testing::Each;
using testing::Ge;
using testing::Le;
using testing::Not;

// A patch of café floor, four tiles a side, with a table in the middle of it.
constexpr Vec2 kFloorCentre{0, 192}, kFloorHalf{512, 256};
// The table sprite is placed at kTable, which is also the height she is sorted against. Its
// footprint is a diamond centred 13 units higher, at kTableCentre.
constexpr Vec2 kTable{0, 200}, kTableCentre{0, 187}, kTableHalf{126, 63};
// All four points are walkable, but the straight line from kLeft to kRight crosses the table, so
// that walk has to bend round it.
constexpr Vec2 kLeft{-300, 190}, kRight{300, 190}, kTop{0, 60}, kBottom{0, 340};

// Adds the distances along both axes, each as a share of the half size; a sum of 1 is the edge and
// counts as inside. For kLeft on the floor that is 300/512 + 2/256, about 0.59.
bool InDiamond(Vec2 point, Vec2 centre, Vec2 half) {
  const Vec2 off = glm::abs(point - centre) / half;
  return off.x + off.y <= 1;
}

// The bounds are exactly the floor diamond's box. Shrinking the floor to 0.9 and growing the table
// to 1.2 keeps her path clear of both edges, so a point just outside the table's real footprint is
// still not walkable.
WalkGrid Ground() {
  return WalkGrid({{-512, -64}, {512, 448}}, 16, [](Vec2 point) {
    return InDiamond(point, kFloorCentre, kFloorHalf * 0.9f) &&
           !InDiamond(point, kTableCentre, kTableHalf * 1.2f);
  });
}

// The node takes the sprite's name, which is how tests later find the table with
// "table_set.bakery".
Node& Piece(Node& parent, std::string sprite, Vec2 at) {
  Node& piece = parent.AddChild(sprite).At(at);
  piece.Add<Image>(sprite, Image::Fit::Origin);
  return piece;
}

// The floor lies under everything; the table and Posy are sorted by where they stand.
Node& BuildPatch(Node& scene) {
  theme::Wash(scene, "Lawn", Color::Hex(0xa8d98a));
  Node& world = scene.AddChild("World").Anchor(anchor::kTopLeft).At(540, 760);
  world.sortingAxis = Vec2(0, 1);
  Node& floor = world.AddChild("Floor");
  floor.siblingOrder = -1;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // A step along a row moves half a tile right and down, a step to the next row half a tile
      // left and down. Row 0, column 3 lands at (384, 192), and the sixteen positions average to
      // kFloorCentre.
      Piece(floor, "floor_checker.bakery", {128.f * (column - row), 64.f * (column + row)});
    }
  }
  Piece(world, "table_set.bakery", kTable);
  return world;
}

class CharacterTest : public StageTest {
 protected:
  CharacterTest() {
    stage().Persistent().Add<MessageManager>();
    BuildAudioController(stage().Persistent());
    RunFrames();
  }

  CharacterAI& Build(std::vector<Vec2> points = {kLeft, kRight}) {
    world = BuildPatch(scene());
    auto& built = Instantiate(
        [&](Node& parent) -> CharacterAI& { return BuildRestaurantCharacter(parent, ground, points); },
        *world);
    posy = built;
    RunFrames(2);
    return built;
  }

  Animator& Animation() { return *posy->characterAnimator->skeletonAnimator; }
  std::string Playing() { return Animation().Current()->name; }
  // Gives an empty string while the machine has no current state, so callers can compare names
  // without a null check.
  std::string StateName() {
    const Node* state = posy->node().Find("Wander")->Get<StateMachine>()->CurrentState();
    return state ? state->name : "";
  }
  // Sends her off at once to one of her wander points.
  void SendTo(size_t point) {
    posy->pathAgent->target = posy->wanderPoints.at(point);
    posy->node().Find("Wander")->Get<StateMachine>()->ChangeState("Moving");
  }
  bool Mirrored() { return posy->characterAnimator->isFlip; }
  Vec2 At() { return posy->node().position; }

  const WalkGrid ground = Ground();
  Ref<Node> world;
  Ref<CharacterAI> posy;
};

// Samples her every frame and treats a change out of "Moving" as an arrival. Four arrivals at a
// new place are needed, and the time limit turns a stuck walk into a failure instead of an endless
// loop.
TEST_F(CharacterTest, SheWalksRoundTheTableFromPointToPointAndStandsAtEach) {
  Build();
  std::vector<Vec2> arrivals;
  std::string was = StateName();
  Vec2 setOff = At();
  bool everBack = false;
  while (arrivals.size() < 4) {
    RunFrames();
    ASSERT_TRUE(ground.IsWalkable(At())) << At().x << "," << At().y;
    ASSERT_LT(Time::Now(), 200) << "she has stopped wandering";
    // Angle is her heading divided by 180 degrees and y grows downwards, so a negative value means
    // she is walking up the screen.
    everBack = everBack || Animation().GetFloat("Angle") < 0;
    const std::string now = StateName();
    if (now == was) continue;
    if (was == "Moving") {
      EXPECT_EQ(now, "Idle");
      EXPECT_EQ(Animation().GetFloat("Speed"), 0);
      // She may pick the point she stands on.
      if (At() != setOff) arrivals.push_back(At());
    }
    if (now == "Moving") setOff = At();
    was = now;
  }
  for (const Vec2 arrival : arrivals) {
    EXPECT_TRUE(glm::distance(arrival, kLeft) <= 0.1f || glm::distance(arrival, kRight) <= 0.1f);
  }
  EXPECT_TRUE(everBack) << "the way round the table goes up the screen";
  RunFrames();
  // Either clip is right here, because she may start a gesture of her own while idling.
  EXPECT_THAT(Playing(), testing::AnyOf("Idle", "Gesture"));
}

// Notes when it is entered, and goes back to the first state.
class Lap : public State {
 public:
  // Must be set before the state is first entered, since it is used without a check.
  std::vector<double>* laps = nullptr;

 private:
  void OnEnable() override {
    laps->push_back(Time::Now());
    Machine().ChangeState(0);
  }
};

// Lap hands control straight back, so the gap between two entries is the length of one idle. If
// the six lengths are equally likely they average 5.5 seconds, and 330 seconds hold about 60
// idles, enough to make a missing length very unlikely.
TEST_F(CharacterTest, SheIdlesWholeSecondsFromThreeToEight) {
  auto& machine = scene().AddChild("Machine").Add<StateMachine>();
  machine.AddState("Idle").Add<IdleState>();
  std::vector<double> laps{0};
  machine.AddState("Lap").Add<Lap>().laps = &laps;
  RunFor(60 * 5.5);
  std::set<int> seen;
  for (size_t i = 1; i < laps.size(); ++i) {
    const double idle = laps[i] - laps[i - 1];
    ASSERT_NEAR(idle, std::round(idle), 0.02);
    seen.insert(int(std::round(idle)));
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7, 8}));
}

// Each case sets her side first, then turns her. At 90.5 degrees the sideways speed is only about
// -0.44 out of 50, so she keeps whichever side she had, while 45 degrees turns her back to
// unflipped.
TEST_F(CharacterTest, SheFacesWhereSheGoesAndKeepsHerSideGoingStraightUpOrDown) {
  Build();
  SkeletonAnimatorController& skeleton = *posy->characterAnimator;
  bool flip = false;
  const auto heading = [](float degrees) {
    return Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))) * 50.f;
  };
  struct Case {
    Vec2 velocity;
    bool flippedBefore, flipped;
    float angle;
  };
  for (const Case& step : {Case{{50, 0}, true, false, 0}, Case{{-50, 0}, false, true, 1},
                           Case{heading(-120), false, true, -120 / 180.f},
                           Case{heading(90.5f), true, true, 0.5f}, Case{heading(90.5f), false, false, 0.5f},
                           Case{heading(-89.5f), true, true, -0.5f}, Case{heading(45), true, false, 0.25f}}) {
    flip = step.flippedBefore;
    skeleton.SetFlip(flip);
    FaceAlong(skeleton, step.velocity, flip);
    EXPECT_EQ(Mirrored(), step.flipped) << step.angle;
    EXPECT_EQ(posy->characterAnimator->node().scale.x, step.flipped ? -1 : 1);
    EXPECT_NEAR(skeleton.GetFloat("Angle"), step.angle, 0.01f);
  }
  // The speed is still reported, as the length of (0.004, 0.003), but the drift is too slow to
  // turn her: the angle stays at the 0.25 of the last case instead of becoming about 0.8.
  FaceAlong(skeleton, {-0.004f, 0.003f}, flip);
  EXPECT_NEAR(skeleton.GetFloat("Speed"), 0.005f, 1e-6f);
  EXPECT_NEAR(skeleton.GetFloat("Angle"), 0.25f, 0.01f);
  // A full stop does not keep the last heading; it sets a fixed resting angle of 0.1.
  FaceAlong(skeleton, {0, 0}, flip);
  EXPECT_EQ(skeleton.GetFloat("Angle"), 0.1f);
}

// At kTop her y of 60 is less than the table's 200, so she is drawn first and the table covers
// her; at kBottom her 340 puts her in front.
TEST_F(CharacterTest, SheIsSortedWithTheFurnitureByWhereSheStands) {
  Build({kTop});
  // The floor and the table share one atlas, and she is on another: the last batch drawn tells.
  const auto drawnLast = [&] {
    DrawList list;
    stage().Draw(list);
    return list.Batches().back().texture->path;
  };
  const std::string table = FindSprite("table_set.bakery")->region.texture->path;
  posy->node().position = kTop;
  RunFrames();
  EXPECT_EQ(drawnLast(), table);
  posy->node().position = kBottom;
  RunFrames();
  EXPECT_NE(drawnLast(), table);
}

// The stored flag is what allows the greeting. Playing it resets the flag to 0, so the second
// broadcast finds nothing to play.
TEST_F(CharacterTest, SheGreetsAtTheFirstEndOfLoadingOnly) {
  Prefs::SetInt(CharacterAI::SHOULD_PLAY_HELLO, 1);
  Build();
  Broadcast(Msg::OnLoadingCompleted);
  RunFrames();
  EXPECT_EQ(Playing(), "Hello");
  EXPECT_EQ(Prefs::GetInt(CharacterAI::SHOULD_PLAY_HELLO), 0);
  RunFor(2.2);
  EXPECT_EQ(Playing(), "Idle");
  Broadcast(Msg::OnLoadingCompleted);
  RunFrames();
  EXPECT_EQ(Playing(), "Idle");
}

// A follow camera placed beside her takes her as its target when it starts, and leaves its own without her.
TEST_F(CharacterTest, AFollowCameraTakesHerAsItsTarget) {
  // The camera's world is set before the assigning component is added, so it is in place when that
  // component starts on the next frames.
  const auto followCamera = [this](std::string name, Node& shows) -> Camera& {
    Node& view = scene().AddChild(std::move(name)).Fill();
    auto& camera = view.Add<Camera>();
    camera.world = shows;
    view.Add<CharacterVirtualCameraAssign>();
    return camera;
  };
  Node& empty = scene().AddChild("Empty");
  Camera& alone = followCamera("Alone", empty);
  RunFrames();
  EXPECT_FALSE(alone.follow);

  Build();
  Camera& camera = followCamera("Follow", *world);
  RunFrames();
  EXPECT_EQ(camera.follow.Get(), &posy->node());
}

TEST_F(CharacterTest, AFocusJumpsBesideTheFurnitureFacingItAndHoldsHerATenthOfASecond) {
  Build({kRight});
  Node& table = *world->Find("table_set.bakery");
  posy->Focus(table);
  // Read without running a frame, so the jump has to happen inside Focus itself, with the marker
  // moved to the same spot.
  const Vec2 spot = At();
  EXPECT_FALSE(InDiamond(spot, kTableCentre, kTableHalf));
  EXPECT_LT(glm::distance(spot, kTable), 90);
  EXPECT_EQ(posy->target->position, spot);
  EXPECT_TRUE(posy->isMovementLocked);
  EXPECT_FALSE(posy->pathAgent->canMove);
  RunFor(0.2);
  EXPECT_FALSE(posy->isMovementLocked);
  EXPECT_TRUE(posy->pathAgent->canMove);

  // Against the table's lower right side: she lands below it and to the right.
  Node& dresser = world->AddChild("Dresser").At(60, 220);
  // The dresser stands right on the edge of the table's diamond: 60/126 + 33/63 is 1. From below
  // and to the right she must look left, hence mirrored, and slightly up, hence the negative
  // angle.
  posy->Focus(dresser);
  EXPECT_TRUE(Mirrored());
  EXPECT_FLOAT_EQ(Animation().GetFloat("Angle"), -0.1f);

  posy->Focus(Vec2(10, 20));
  EXPECT_EQ(posy->target->position, Vec2(10, 20));
}

TEST_F(CharacterTest, ACelebrationCheersAfterTheCameraMovesAndThenLetsHerGo) {
  Build({kRight});
  // Discards what was played so far, so the later check sees only sounds from the celebration.
  TakeSounds();
  const Node& table = *world->Find("table_set.bakery");
  posy->OnDecorationCompleted(table, 0.6f, true);
  EXPECT_TRUE(posy->isMovementLocked);
  RunFor(0.55);
  EXPECT_NE(Playing(), "Happy");
  RunFor(0.1);
  EXPECT_EQ(Playing(), "Happy");
  EXPECT_THAT(TakeSounds(), Contains("sfx_happy"));
  const float happy = Animation().CurrentLength();
  EXPECT_GT(happy, 1);
  RunFor(happy + 1.9);
  EXPECT_TRUE(posy->isMovementLocked);
  EXPECT_FALSE(posy->pathAgent->canMove);
  RunFor(0.2);
  EXPECT_FALSE(posy->isMovementLocked);
  EXPECT_TRUE(posy->pathAgent->canMove);
}

// The marker moves at the tap itself, while the gesture waits: not yet after 0.4 seconds, playing
// after 0.55.
TEST_F(CharacterTest, ATapOnHerMovesTheMarkerAndSheGesturesHalfASecondLater) {
  Build({kTop});
  RunFor(0.5);
  const Vec2 tapped = posy->node().WorldRect().Centre();
  Tap(tapped);
  EXPECT_EQ(posy->target->WorldPosition(), tapped);
  RunFor(0.4);
  EXPECT_NE(Playing(), "Gesture");
  RunFor(0.15);
  EXPECT_EQ(Playing(), "Gesture");
}

TEST_F(CharacterTest, SheGesturesOfHerOwnAccordEveryFewSeconds) {
  Build({kTop});
  int gestures = 0;
  std::string was;
  for (int frame = 0; frame < 30 * 60; ++frame) {
    RunFrames();
    // Counts only the frame on which a gesture begins; without the look at the previous frame, one
    // clip would count once for every frame it lasts.
    if (Playing() == "Gesture" && was != "Gesture") ++gestures;
    was = Playing();
  }
  EXPECT_THAT(gestures, testing::AllOf(Ge(3), Le(5)));
}

TEST_F(CharacterTest, APointSheCannotReachEndsTheWalkAsNearAsSheGets) {
  Build({kLeft, kRight});
  // A counter across the room leaves the right-hand point out of reach.
  SetCharacterGround(*posy, WalkGrid({{-512, -64}, {512, 448}}, 16, [&](Vec2 point) {
    return ground.IsWalkable(point) && (point.x < 100 || point.x > 200);
  }));
  for (int walks = 0; walks < 4;) {
    const std::string before = StateName();
    RunFrames();
    ASSERT_LT(At().x, 100);
    if (before == "Moving" && StateName() == "Idle") ++walks;
    ASSERT_LT(Time::Now(), 120) << "she never arrived";
  }
}

// Running on for three seconds after she is destroyed goes well past the 0.6 second cheer delay,
// so anything still waiting for her would come due while she is gone.
TEST_F(CharacterTest, DestroyingHerMidWalkOrMidCheerIsHarmless) {
  for (const bool cheering : {false, true}) {
    Build({kLeft, kRight});
    const size_t pieces = world->ChildCount();
    SendTo(1);
    RunFor(1);
    ASSERT_GT(Animation().GetFloat("Speed"), 0);
    if (cheering) posy->OnDecorationCompleted(*world->Find("table_set.bakery"), 0.6f, true);
    posy->node().Destroy();
    RunFor(3);
    EXPECT_FALSE(posy);
    EXPECT_FALSE(CharacterAI::Instance());
    // Four nodes leave the patch: herself, her marker and the two wander points passed to Build.
    EXPECT_EQ(world->ChildCount(), pieces - 4) << "her marker and wander points go with her";
    // The patch outlives her, so it is removed before the next round builds another.
    world->Destroy();
    RunFrames();
  }
}

// Set GALLERY to a folder to keep the pictures.
TEST_F(CharacterTest, SheLooksRightWalkingGreetingAndCheering) {
  const char* keep = std::getenv("GALLERY");
  if (!keep) GTEST_SKIP() << "pictures only on request";
  Prefs::SetInt(CharacterAI::SHOULD_PLAY_HELLO, 1);
  Build({kBottom, kLeft, kTop, kRight});
  Broadcast(Msg::OnLoadingCompleted);
  RunFor(0.9);
  Shot(fmt::format("{}/posy_hello.png", keep));
  // Waits for a moment instead of a fixed time, because her walks vary: a positive angle is a walk
  // down the screen, and below -0.2 is clearly up.
  RunUntil([&] { return Animation().GetFloat("Speed") > 0 && Animation().GetFloat("Angle") > 0; }, 30);
  RunFor(0.4);
  Shot(fmt::format("{}/posy_walk_down.png", keep));
  RunUntil([&] { return Animation().GetFloat("Speed") > 0 && Animation().GetFloat("Angle") < -0.2f; }, 60);
  RunFor(0.3);
  Shot(fmt::format("{}/posy_walk_up.png", keep));
  posy->OnDecorationCompleted(*world->Find("table_set.bakery"), 0.3f, false);
  RunFor(0.75);
  Shot(fmt::format("{}/posy_happy.png", keep));
}

}  // namespace
}  // namespace mg
