/*
 * Pins down the conventions of the tools library with small worked cases: cubic roots, random
 * draws, angles, rounding, events and swipe control. The maths tests call static functions and
 * compare plain values. The event test registers listeners with the static event manager, and the
 * swipe test drags across the stage and looks at the player node.
 */
#include <set>

#include "core/tools/base_controller.h"
#include "core/tools/yv_easy_controller.h"
#include "core/tools/yv_event_manager.h"
#include "core/tools/yv_maths.h"
#include "tests/support/stage_test.h"

namespace mg {
namespace {

using namespace Tollbeck::Tools;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using ToolsLibraryTest = StageTest;

TEST_F(ToolsLibraryTest, EveryRootOfACubicIsARoot) {
  struct Case {
    double a, b, c, d;
    size_t roots;
  };
  // The first case is (x-1)(x-2)(x-3), with roots 1, 2 and 3, and the second is -2x(x-2)(x+2),
  // with a negative leading factor. The fifth is 2((x+1)^3 - 8), whose one real root is 1.
  for (const auto [a, b, c, d, count] :
       {Case{1, -6, 11, -6, 3}, Case{-2, 0, 8, 0, 3}, Case{1, 0, -3, 5, 1}, Case{1, 0, -3, -5, 1},
        Case{2, 6, 6, -14, 1}, Case{-1, 2, -9, 4, 1}}) {
    const auto roots = YvMaths::SolveCubicFunction(a, b, c, d);
    // Going through a set means that a root returned twice cannot make up for a missing one.
    EXPECT_EQ(std::set(roots.begin(), roots.end()).size(), count);
    for (const double x : roots)
      EXPECT_NEAR(((a * x + b) * x + c) * x + d, 0, 1e-9) << a << " " << b << " " << c;
  }
}

TEST_F(ToolsLibraryTest, DrawsCoverTheirWholeRangeAndNoMore) {
  std::set<int> faces, tops;
  // With three equally likely values, a thousand rounds make it practically impossible to miss one
  // by bad luck.
  for (int i = 0; i < 1000; ++i) {
    faces.insert(YvMaths::RollADice(3));
    ASSERT_TRUE(YvMaths::Chance(100) && !YvMaths::Chance(0));
    std::stack<int> stack({1, 2, 3});
    YvMaths::Shuffle(stack);
    tops.insert(stack.top());
  }
  EXPECT_THAT(faces, ElementsAre(1, 2, 3));
  EXPECT_THAT(tops, ElementsAre(1, 2, 3));
  // Five are asked for but only two distinct values exist, so the result is cut to those two.
  // GetRandom on the next line may repeat itself and does fill the count.
  EXPECT_THAT(YvMaths::GetRandomNoDuplicate<int>({1, 1, 2}, 5), UnorderedElementsAre(1, 2));
  EXPECT_THAT(YvMaths::GetRandom<int>({7}, 2), ElementsAre(7, 7));
}

TEST_F(ToolsLibraryTest, AnglesAndRoundingKeepTheirConventions) {
  // Angles start at up and grow counter-clockwise, and they are compared as they come, without
  // wrapping. Down-right gives -135 while right gives 270, so code that relies on one fixed range
  // would go wrong.
  for (const auto [direction, fromUp] :
       {std::pair{Vec2(-1, 1), 45}, {{-1, -1}, 135}, {{1, -1}, -135}, {{1, 0}, 270}, {{0, -1}, 180}}) {
    EXPECT_NEAR(YvMaths::CalculateAngle(direction), fromUp, 1e-3);
  }
  EXPECT_NEAR(YvMaths::AngleBetween({1, 0}, {0, 1}), 270, 1e-3);
  // The offset from the pivot (1, 0) turns into (0, 1), which lands on (1, 2). The point's z of 5
  // does not survive.
  EXPECT_LT(glm::distance(YvMaths::RotatePointAroundPivot({2, 1, 5}, {1, 1, 0}, 90), {1, 2, 0}), 1e-5);
  // The order of the turns matters: z first takes (1, 0, 0) to (0, 1, 0), then x takes that to (0,
  // 0, 1). With x first the result would be (0, 1, 0).
  EXPECT_LT(
      glm::distance(YvMaths::RotatePointAroundPivot({1, 0, 0}, {}, YvMaths::Vec3(90, 0, 90)), {0, 0, 1}),
      1e-5);
  // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
  EXPECT_EQ(YvMaths::RoundVector3({2.5, 3.5, -2.5}), YvMaths::Vec3(2, 4, -2));
  EXPECT_EQ(YvMaths::RoundToClosest(2, std::array{3.f, 1.f}), 3);
  // The step of 3 would carry 5 past 4 to 2, so it stops at the target.
  EXPECT_EQ(YvMaths::Approach(5, 4, 3), 4);
}

TEST_F(ToolsLibraryTest, EventsReachEachLivingListenerOnce) {
  struct Listener : YvEventListener<YvGameEvent> {
    void OnYvEvent(const YvGameEvent& event) override { heard += event.EventName; }
    std::string heard;
  } kept;
  auto gone = std::make_unique<Listener>();
  // Adding the same listener twice must neither deliver an event twice nor need two removals.
  for (Listener* listener : {&kept, gone.get(), &kept}) YvEventManager::AddListener(*listener);
  // Destroyed while registered, with no RemoveListener call here. The next trigger must not touch
  // it.
  gone.reset();
  YvEventManager::TriggerEvent(YvGameEvent{"a"});
  YvEventManager::TriggerEvent(YvSfxEvent{"b"});
  YvEventManager::RemoveListener(kept);
  YvEventManager::TriggerEvent(YvGameEvent{"c"});
  EXPECT_EQ(kept.heard, "a");
  EXPECT_THROW(scene().Add<BaseController>().Notify("path", nullptr, {}), std::logic_error);
}

TEST_F(ToolsLibraryTest, SwipesMoveAndTurnThePlayer) {
  Node& player = scene().AddChild("Player");
  scene().Add<YvEasyController>().player = player;
  RunFrames();
  for (const Vec2 swipe : {Vec2(10, -200), Vec2(200, 10), Vec2(200, 200), Vec2(0, 30)})
    Drag({500, 900}, Vec2(500, 900) + swipe);
  EXPECT_EQ(player.position, Vec2(0, -200));
  // The square root of 0.5 is the cosine of 45 degrees: an eighth of a turn shows as a narrower x
  // scale.
  EXPECT_NEAR(player.scale.x, std::sqrt(0.5), 1e-5);
}

}  // namespace
}  // namespace mg
