/*
 * Plays small hand-written figures and a timeline on a stage, in steps of a hundredth of a second,
 * and checks where things end up. The fixture overlays the puppet's file, Show puts a figure on
 * the stage, Run moves time on, and Drawn reads the result back from the draw list. Only the
 * puppet's hand has a sprite, so whatever is drawn is the hand, placed by the arm above it.
 */
#include "engine/anim/figure.h"

#include <filesystem>

#include "engine/anim/timeline.h"
#include "engine/scene/stage.h"
#include "tests/support/base_test.h"

namespace mg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The hand is drawn behind the arm that carries it.
constexpr const char* kPuppet = R"({
  "bones": [
    {"name": "hand", "parent": "arm", "at": [0, 100], "sprite": "{skin}_eye"},
    {"name": "arm", "at": [10, 0], "mirror": true}
  ],
  "skin": "hen",
  "skins": {"hen": {}, "bare": {"hand": ""}},
  "clips": {
    "rest": {"length": 1},
    "lift": {"length": 1, "arm.turn": [0, 90]},
    "blink": {"length": 1, "hand.sprite": [[0.5, ""]]}
  }
})";

class FigureTest : public HostTest {
 protected:
  FigureTest() { OverlayAsset("figures/puppet.json", kPuppet); }

  Figure& Show(std::string_view name) {
    auto& figure = stage.Persistent().AddChild("Figure").Add<Figure>(name);
    stage.Settle();
    return figure;
  }
  void Run(float seconds) {
    // Rounded rather than cut off, because a float such as 1.3 can lie just under its decimal
    // value and would lose a step.
    for (int i = 0; i < std::lround(seconds * 100); ++i) stage.Step(0.01);
  }
  // The middle of what is drawn, from the middle of the stage.
  std::optional<Vec2> Drawn() {
    DrawList list;
    stage.Draw(list);
    if (list.Batches().empty()) return std::nullopt;
    // Corners 0 and 2 lie opposite each other, so half their sum is the middle. On a stage of 1080
    // by 1920, corners (540, 1050) and (560, 1070) give (1100, 2120) - (1080, 1920) = (20, 200),
    // and half of that is (10, 100).
    const auto& corners = list.Batches().front().vertices;
    return (corners[0].position + corners[2].position - stage.Size()) / 2.f;
  }
  // When nothing is drawn, value() throws and the test fails instead of comparing a made-up point.
  // The leeway of 3 takes in rounded expectations and small timing steps.
  bool IsDrawnAt(Vec2 point) { return glm::distance(Drawn().value(), point) < 3; }

  Stage stage;
};

TEST_F(FigureTest, BonesCarryTheirChildrenAndANewClipEasesOutOfTheOld) {
  Figure& figure = Show("puppet");
  EXPECT_TRUE(IsDrawnAt({10, 100}));
  // At double speed, 0.25 seconds reach the middle of the clip, where the arm has turned 45
  // degrees. The hand's 100 become about (70.7, 70.7), and the arm's own 10 is added to x.
  figure.Play("lift", false, 2);
  Run(0.25f);
  EXPECT_TRUE(IsDrawnAt({81, 71}));
  Run(2);
  EXPECT_TRUE(IsDrawnAt({110, 0}));

  figure.Play("rest");
  // The old pose still shows straight after Play, because the new clip is eased in. By 0.2 seconds
  // the ease is over.
  EXPECT_TRUE(IsDrawnAt({110, 0}));
  Run(0.2f);
  EXPECT_TRUE(IsDrawnAt({10, 100}));
}

TEST_F(FigureTest, SwapsComeRoundWithTheLoopAndSkinsHideParts) {
  Figure& figure = Show("puppet");
  figure.Play("blink", true);
  Run(0.6f);
  EXPECT_FALSE(Drawn());
  // In all 1.2 seconds have passed, which is 0.2 into the second round and before the swap at 0.5,
  // so the hand is back.
  Run(0.6f);
  EXPECT_TRUE(Drawn());
  figure.SetSkin("bare");
  // No time passes in between: a change of skin takes effect at the next draw.
  EXPECT_FALSE(Drawn());
}

TEST_F(FigureTest, QueuedClipsWaitForTheLoopAndTheirDelayUntilPlayDropsThem) {
  Figure& figure = Show("puppet");
  // With no clip playing, a queued one starts at once.
  figure.Queue("rest", true);
  EXPECT_EQ(figure.CurrentClip(), "rest");
  Run(2.5f);
  figure.Queue("lift");
  figure.Queue("blink", false, 0.5f);
  figure.Queue("lift");
  // Counted from the start, the checks fall at 2.9, 3.1, 4.4 and 4.6 seconds. The loop of rest
  // ends its round at 3, lift ends at 4, and blink waits its extra half second until 4.5.
  for (const auto& [wait, clip] :
       {std::pair{0.4f, "rest"}, {0.2f, "lift"}, {1.3f, "lift"}, {0.2f, "blink"}}) {
    Run(wait);
    EXPECT_EQ(figure.CurrentClip(), clip);
  }
  // One lift is still queued here. Three seconds would be enough for it to show if Play had kept
  // it.
  figure.Play("rest");
  Run(3);
  EXPECT_EQ(figure.CurrentClip(), "rest");
}

TEST_F(FigureTest, OnlyARealTimeFigureMovesWhileTheGameIsPaused) {
  Figure& figure = Show("puppet");
  figure.Play("lift");
  Time::SetScale(0);
  Run(1);
  EXPECT_TRUE(IsDrawnAt({10, 100}));
  figure.realTime = true;
  // Half speed over one real second gives the middle of the clip, the same 45 degrees as in the
  // first test.
  figure.timeScale = 0.5f;
  Run(1);
  EXPECT_TRUE(IsDrawnAt({81, 71}));
}

TEST_F(FigureTest, WhatIsMissingOrFaultyIsLoggedOnceAndDoesNoHarm) {
  OverlayAsset("figures/ring.json", R"({"bones": [{"name": "a", "parent": "a"}], "clips": {}})");
  OverlayAsset("figures/typo.json", R"({"bones": [], "clips": {"idle": {"length": 1, "tail.x": [0]}}})");
  // The second "nobody" must not log again, and the same goes for queueing "fly" after playing it.
  // The unknown clip also leaves rest running.
  for (const char* name : {"nobody", "nobody", "ring", "typo"}) Show(name).Play("idle");
  Figure& figure = Show("puppet");
  figure.Play("rest");
  figure.Play("fly");
  figure.Queue("fly");
  figure.SetSkin("gold");
  Run(2);
  EXPECT_EQ(figure.CurrentClip(), "rest");
  EXPECT_TRUE(IsDrawnAt({10, 100}));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nobody"), HasSubstr("form a ring"), HasSubstr("tail"),
                                        HasSubstr("fly"), HasSubstr("gold")));
}

// Loading looks up every sprite of every skin, and a missing one is an error.
// People idle; an item's figure has its one clip, "animation".
TEST_F(FigureTest, EveryShippedFigureLoadsAndCanIdle) {
  for (const auto& file : std::filesystem::directory_iterator(AssetPath("figures"))) {
    if (file.path().extension() != ".json") continue;
    const std::string name = file.path().stem().string();
    EXPECT_GT(Show(name).ClipLength(name.starts_with("figure_") ? "animation" : "idle"), 0) << file.path();
  }
}

TEST_F(FigureTest, ATimelineResumesWhereItPausedAndLoopsOrHolds) {
  Node& cat = stage.Persistent().AddChild("Cat");
  auto& timeline = cat.Add<Timeline>();
  // The track covers 100 units a second, so 1.5 seconds give 150. After the pause one more second
  // reaches 2.5, which wraps to 0.5 and gives 50.
  timeline.clip.Key(cat, Track::X, {{0, 0}, {2, 200, Ease::Linear}});
  stage.Settle();
  timeline.Play();
  Run(1.5f);
  timeline.Pause();
  Run(3);
  EXPECT_NEAR(cat.shift.x, 150, 1);
  timeline.Resume();
  Run(1);
  EXPECT_NEAR(cat.shift.x, 50, 1);
  timeline.loops = false;
  Run(3);
  // Compared exactly, since a finished timeline must rest on its last key and not on the last step
  // before it.
  EXPECT_EQ(cat.shift.x, 200);
  EXPECT_FALSE(timeline.IsPlaying());
}

}  // namespace
}  // namespace mg
