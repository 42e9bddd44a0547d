/*
 * Gives several nodes the component that waits for a task or a level, lets the game run briefly
 * and checks which nodes are active. The save is set beforehand to one done task and level 5.
 */
#include "meta/tasks/unlock_with_task.h"

#include "tests/support/core_test.h"

namespace mg {
namespace {

class UnlockWithTaskTest : public CoreTest {};

// A task done or a level reached, whichever the node was set to wait for.
TEST_F(UnlockWithTaskTest, ShowsItsNodeOnceTheTaskIsDoneOrTheLevelReached) {
  Launch();
  // The only task done, so the case that keeps the default id passes only while that default is
  // this task.
  Save().DoneTasks = {"0_1_1"};
  Data().SetLevel(5);

  struct Case {
    const char* name;
    const char* taskId;  // null keeps the default
    bool withLevel;
    int level;
    bool shown;
  };
  const Case cases[] = {
      {"the default task, done", nullptr, false, 0, true},
      {"a task not yet done", "0_2_1", false, 0, false},
      {"the level reached exactly", "0_2_1", true, 5, true},
      {"a level still ahead, though the task is done", "0_1_1", true, 6, false},
  };
  std::vector<Node*> nodes;
  for (const Case& c : cases) {
    Node& node = Stage::Current().Persistent().AddChild(c.name);
    auto& unlock = node.Add<UnlockWithTask>();
    if (c.taskId) unlock.taskId = c.taskId;
    // With this set, the level alone decides: the last case stays hidden at level 5 of 6 although
    // its task is done.
    unlock.WithLevel = c.withLevel;
    unlock.Level = c.level;
    nodes.push_back(&node);
  }
  Run(0.1);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(nodes[i]->IsActive(), cases[i].shown) << cases[i].name;
}

}  // namespace
}  // namespace mg
