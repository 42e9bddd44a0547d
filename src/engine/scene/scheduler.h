// Keeps the started routines of a stage and resumes them when their waits are over. A stopped routine is
// only marked, and freed at the end of the frame, so a routine may stop itself or its owner at any time.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace mg {

struct RoutineRun : Object {
  RoutineRun(Component& owner, Routine routine, bool survivesHiding)
      : owner(&owner), routine(std::move(routine)), survivesHiding(survivesHiding) {}

  Component* owner;  // Valid until `ended`: a component stops its routines before it goes.
  Routine routine;
  bool survivesHiding;
  bool ended = false;
  std::coroutine_handle<> innermost;
  Wait wait;
  double dueTime = 0;
  uint64_t waitFrame = 0;
};

class Scheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine, bool survivesHiding);
  void Stop(const Component& owner, bool includingTasks);

  void ResumeDue();
  bool AnyWaitsForEndOfFrame() const;
  void ResumeEndOfFrame();
  void FreeEnded();

 private:
  static bool IsDue(RoutineRun& run);
  static void Resume(RoutineRun& run);

  std::vector<std::unique_ptr<RoutineRun>> runs_;
};

}  // namespace mg
