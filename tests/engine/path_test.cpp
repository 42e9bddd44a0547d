/*
 * Checks the grid search and the agent that walks its paths, over one small map drawn as text. The
 * grid tests compare the corners a search returns, while the agent test steps a stage by hand, so
 * that distances walked come out as frame counts. All but one small solid grid use the same map,
 * so a changed cell shifts the expected points of several tests.
 */
#include "engine/path/path_agent.h"
#include "engine/scene/stage.h"
#include "tests/support/base_test.h"

namespace mg {
namespace {

using testing::ElementsAre;

// Cells of 10 pixels. The two on the right are walled in, but for a corner that touches the open ground.
std::shared_ptr<WalkGrid> Room() {
  // A character is one cell, found at row y / 10 and column x / 10: {47, 33} is the fifth
  // character of the fourth row, open ground.
  const std::string_view rows[] = {"...#....#.",  //
                                   "...#....#.",  //
                                   "...#.##..#",  //
                                   "...#.#....",  //
                                   ".....#...."};
  return std::make_shared<WalkGrid>(Rect{{0, 0}, {100, 50}}, 10,
                                    [&](Vec2 p) { return rows[int(p.y / 10)][int(p.x / 10)] == '.'; });
}

TEST(WalkGrid, FindsTheNearestWalkableCell) {
  EXPECT_EQ(Room()->NearestWalkable({12, 12}), Vec2(15, 15));
  // {38, 12} lies in a wall. The centre at x 45 is about 8 away and the one at x 25 about 13, so
  // the right one wins.
  EXPECT_EQ(Room()->NearestWalkable({38, 12}), Vec2(45, 15));
  EXPECT_EQ(Room()->NearestWalkable({-300, 22}), Vec2(5, 25));

  const WalkGrid solid({{0, 0}, {20, 20}}, 10, [](Vec2) { return false; });
  EXPECT_FALSE(solid.NearestWalkable({5, 5}));
  EXPECT_TRUE(solid.FindPath({5, 5}, {15, 15}).empty());
}

TEST(WalkGrid, GoesStraightWhereItCanAndStopsShortOfWhatItCannotReach) {
  EXPECT_THAT(Room()->FindPath({2, 3}, {27, 41}), ElementsAre(Vec2(27, 41)));
  EXPECT_THAT(Room()->FindPath({32, 5}, {5, 5}), ElementsAre(Vec2(25, 5), Vec2(5, 5)));
  // The goal is open ground but cannot be reached, so the path ends at the reachable centre
  // closest to it, 20 to its left.
  EXPECT_EQ(Room()->FindPath({5, 5}, {95, 5}).back(), Vec2(75, 5));
  EXPECT_EQ(Room()->FindPath({5, 5}, {900, 45}).back(), Vec2(95, 45));
}

TEST(WalkGrid, NoWayCrossesAWall) {
  const auto room = Room();
  // One number holds both cells: pair 123 starts in cell 123 / 50 = 2 and aims at cell 123 % 50 =
  // 23, the point (32, 27).
  for (int pair = 0; pair < 50 * 50; ++pair) {
    const auto point = [](int cell) { return Vec2(cell % 10 * 10 + 2, cell / 10 * 10 + 7); };
    Vec2 at = point(pair / 50);
    if (!room->IsWalkable(at)) continue;
    for (const Vec2 corner : room->FindPath(at, point(pair % 50))) {
      for (int i = 0; i <= 100; ++i) ASSERT_TRUE(room->IsWalkable(glm::mix(at, corner, i / 100.f))) << pair;
      at = corner;
    }
  }
}

using PathAgentTest = HostTest;

TEST_F(PathAgentTest, WalksRoundWallsStopsWhenToldAndPlansAgainAfterAJump) {
  Stage stage;
  Node& walker = stage.Persistent().AddChild("Walker").At(5, 5);
  auto& agent = walker.Add<PathAgent>();
  agent.grid = Room();
  agent.target = stage.Persistent().AddChild("Target").At(47, 3);
  agent.speed = 100;
  stage.Settle();
  const auto framesToArrive = [&] {
    int frames = 0;
    for (; !agent.HasArrived() && frames < 1000; ++frames) stage.Step(0.01);
    EXPECT_EQ(walker.position, agent.target->position);
    return frames;
  };

  stage.Step(0.01);
  EXPECT_NEAR(glm::length(agent.Velocity()), 100, 0.1);
  const Vec2 stopped = walker.position;
  agent.canMove = false;
  stage.Step(0.01);
  EXPECT_EQ(walker.position, stopped);
  EXPECT_EQ(agent.Velocity(), Vec2(0));

  agent.canMove = true;
  // At speed 100 a step of 0.01 covers one unit, so the frames count the length walked.
  EXPECT_NEAR(framesToArrive(), 100, 10);
  walker.position = {67, 3};
  EXPECT_NEAR(framesToArrive(), 20, 1);
  agent.target->position = {47, 33};
  EXPECT_NEAR(framesToArrive(), 30, 1);
  stage.Step(0.01);
  EXPECT_EQ(agent.Velocity(), Vec2(0));
}

}  // namespace
}  // namespace mg
