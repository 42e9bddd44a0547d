/*
 * Tests the prize wheel from its arithmetic up to the popup that a player touches. The first test
 * checks the choice of a sector and the easing as plain functions. The next ones drive the wheel's
 * component on a bare stage and read its angle and the sectors it reports. The last ones open the
 * popup in the running game, spin it by touch and compare the wallet with the prize under the pin.
 */
#include <cmath>
#include <cstdlib>
#include <glm/trigonometric.hpp>
#include <map>
#include <set>

#include "core/data/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/scene/time.h"
#include "meta/rewards/reward_element.h"
#include "meta/wheel/fortune_wheel_manager.h"
#include "meta/wheel/prize_wheel_controller.h"
#include "tests/support/game_test.h"
#include "tests/support/stage_test.h"

namespace mg {
namespace {

using testing::Contains;

// The chances are running totals: 10, 40 and 100 give the sectors 10, 30 and 60 rolls out of 100.
// The sector before is passed as 7, outside the list, so a roll that wrongly matched nothing would
// be noticed.
TEST(FortuneWheel, TheRollPicksTheFirstSectorWhoseChanceReachesIt) {
  const std::vector<int> chances{10, 40, 100};
  struct Case {
    int roll, sector;
  };
  for (const Case& step : {Case{1, 0}, Case{10, 0}, Case{11, 1}, Case{40, 1}, Case{41, 2}, Case{100, 2}}) {
    EXPECT_EQ(ChooseSector(chances, step.roll, 7), step.sector) << step.roll;
  }
  // A list that stops short of the roll keeps the sector before.
  EXPECT_EQ(ChooseSector({10, 40, 90}, 95, 1), 1);
  EXPECT_EQ(SmootherStep(0), 0);
  EXPECT_EQ(SmootherStep(0.5f), 0.5f);
  EXPECT_EQ(SmootherStep(1), 1);
  // Progress past the end is held at 1, so a late frame cannot turn the wheel beyond its target.
  EXPECT_EQ(SmootherStep(1.2f), 1);
}

class FortuneWheelTest : public StageTest {
 protected:
  // Collects each sector reported, so a test can tell both which one won and how often the end of
  // a spin was announced.
  FortuneWheelTest() {
    wheel = scene().Add<FortuneWheelManager>();
    wheel->Circle = scene().AddChild("Circle");
    wheel->Complete.Add([this](int sector) { results.push_back(sector); });
    RunFrames();
  }
  float Angle() { return wheel->Circle->rotation; }

  Ref<FortuneWheelManager> wheel;
  std::vector<int> results;
};

// Three sectors span 120 degrees each, and sector 0 ends at 120, so five turns more make 1800 +
// 120 = 1920. Halfway through the four seconds the easing stands at one half, which is 960.
TEST_F(FortuneWheelTest, ASpinEasesFiveTurnsOntoItsSectorAndTheNextStartsFromThere) {
  wheel->RewardChance = {100, 100, 100};  // the first sector, whatever the roll
  wheel->TurnWheel();
  RunFor(2);
  EXPECT_NEAR(Angle(), 1920 / 2.f, 1);
  EXPECT_TRUE(results.empty());
  RunFor(2.1);
  EXPECT_EQ(Angle(), 1920);
  EXPECT_EQ(results, std::vector{0});
  EXPECT_FALSE(wheel->IsSpinning());

  // Totals of 0 are reached by no roll from 1 up, so the last sector must win.
  wheel->RewardChance = {0, 0, 100};
  wheel->TurnWheel();
  RunFrames();
  // 1920 is brought back within one turn, 1920 - 5 * 360 = 120, before the next spin starts. Its
  // target is again counted from zero, 360 + 1800, and not from this angle.
  EXPECT_NEAR(Angle(), 120, 0.1f) << "from where the last one ended";
  RunFor(4.1);
  EXPECT_EQ(Angle(), 360 + 1800);
  EXPECT_EQ(results, (std::vector{0, 2}));
}

// One second runs at full speed and three stand still. At half speed 5.9 seconds count as 2.95,
// making 3.95 of the four needed; another 0.2 adds 0.1 and ends the spin.
TEST_F(FortuneWheelTest, TheGameTimeScaleStretchesTheSpin) {
  wheel->RewardChance = {50, 100};
  wheel->TurnWheel();
  RunFor(1);
  const float turned = Angle();
  Time::SetScale(0);
  RunFor(3);
  EXPECT_EQ(Angle(), turned);
  Time::SetScale(0.5f);
  RunFor(5.9);
  EXPECT_TRUE(results.empty());
  RunFor(0.2);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(FortuneWheelTest, AWheelWithoutSectorsSaysSoAndStaysStill) {
  wheel->TurnWheel();
  EXPECT_THAT(TakeErrors(), Contains(testing::HasSubstr("no sectors")));
  RunFor(5);
  EXPECT_FALSE(wheel->IsSpinning());
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(Angle(), 0);
}

class PrizeWheelTest : public GameTest {
 protected:
  void Open() {
    Start();
    RunUntil([] {
      const auto scenes = SceneController::Instance();
      return scenes && scenes->currentScene == scene::kDecoration && !scenes->isLoading;
    });
    PassOpeningStory();
    PrizeWheelController::Open();
    WaitFor("Spin");
  }
  // The prize that the pin points into: the one nearest the top of the wheel.
  static KeyValue Shown() {
    const Node& wheel = *ActiveScene().Find("Wheel");
    const RewardElement* nearest = nullptr;
    float highest = INFINITY;
    for (RewardElement* prize : wheel.GetAllInChildren<RewardElement>()) {
      const float y = prize->node().WorldPosition().y;
      if (y < highest) highest = y, nearest = prize;
    }
    return nearest->reward;
  }
  // Keyed by the same words as the prizes, so a prize's key finds its own balance.
  static std::map<std::string, int> Wallet() {
    return {{"Coin", Data().Gold()}, {"Gem", Data().Gem()}, {"Energy", Data().Energy()}};
  }
};

TEST_F(PrizeWheelTest, TheRaysTurnWithinThePopup) {
  Open();
  const Node& rays = *Find("PrizeWheel").Find("fx_rays");
  const Rect panel = Find("PrizeWheel").Find("Panel")->WorldRect();
  // The rays are a disc, whichever way they have turned.
  const float radius = rays.WorldRect().Size().x / 2;
  const Vec2 centre = rays.WorldPosition();
  EXPECT_TRUE(panel.Contains(Rect{centre - radius, centre + radius}));
}

TEST_F(PrizeWheelTest, ASpinByTouchPaysThePrizeThatThePinPointsTo) {
  Open();
  std::set<std::string> won;
  for (int spin = 0; spin < 4; ++spin) {
    const auto before = Wallet();
    TakeSounds();
    Tap("Spin");
    RunFor(1);
    EXPECT_THAT(TakeSounds(), Contains(PrizeWheelController::kTickAudio));
    // Taken before the two taps that must be ignored. A larger angle afterwards shows that the
    // spin went on and was not started again.
    const float turning = Find("Circle").rotation;
    Tap("Spin");  // no new spin while one runs
    Tap("Close");
    EXPECT_GT(Find("Circle").rotation, turning);
    // With the second already run this passes the four seconds of a spin, so the prize is settled
    // before it is read.
    RunFor(3.2);
    WaitFor("RewardPopup/Close");

    const KeyValue prize = Shown();
    won.insert(prize.Key + prize.Value);
    auto after = Wallet();
    EXPECT_EQ(after[prize.Key] - before.at(prize.Key), prize.GetValueToInt()) << prize.Key << prize.Value;
    // Puts the won currency back to its old amount, so comparing the whole maps shows whether
    // another balance moved.
    after[prize.Key] = before.at(prize.Key);
    EXPECT_EQ(after, before) << "only the prize is paid";
    Tap("RewardPopup/Close");
    RunFor(1.5);
  }
  EXPECT_GT(won.size(), 1u);
  // Runs only when the variable names a folder for pictures: one more spin, taken halfway and
  // again after 4.5 seconds, when it has ended.
  if (const char* keep = std::getenv("GALLERY")) {
    Tap("Spin");
    RunFor(2);
    Shot(fmt::format("{}/prize_wheel_spinning.png", keep));
    RunFor(2.5);
    Shot(fmt::format("{}/prize_wheel_won.png", keep));
    Tap("RewardPopup/Close");
    RunFor(1.5);
  }
  Tap("Close");
  RunFor(1);
  EXPECT_FALSE(IsShown("PrizeWheel"));
  EXPECT_TRUE(driver().Errors().empty());
}

}  // namespace
}  // namespace mg
