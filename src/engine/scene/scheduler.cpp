/*
 * Runs each started routine as one RoutineRun. Awaiting a Wait records the suspended coroutine and
 * its due time in that run, and later passes test the record and resume it. Stopping only sets
 * `ended`, so entries keep their places during a pass until FreeEnded removes them.
 */
#include "engine/scene/scheduler.h"

#include <typeinfo>

#include "engine/scene/time.h"

namespace mg {
namespace {

// Sixty frames of a sixtieth of a second must count as a whole second.
constexpr double kTimeTolerance = 1e-4;

bool WaitsForEndOfFrame(const RoutineRun& run) {
  return !run.ended && run.wait.kind == Wait::Kind::EndOfFrame;
}

}  // namespace

void Wait::await_suspend(Routine::Handle routine) const {
  RoutineRun& run = *routine.promise().run;
  run.innermost = routine;
  run.wait = *this;
  // A wait of 0 seconds is due by the clock at once; IsDue compares this frame to hold it until
  // the next.
  run.waitFrame = Time::Frame();
  run.dueTime = (kind == Kind::GameTime ? Time::Now() : Time::RealNow()) + seconds - kTimeTolerance;
}

RoutineHandle::RoutineHandle(RoutineRun& run) : run_(run) {}

bool RoutineHandle::IsRunning() const { return run_ && !run_->ended; }

void RoutineHandle::Stop() const {
  if (run_) run_->ended = true;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, bool survivesHiding) {
  RoutineRun& run =
      *runs_.emplace_back(std::make_unique<RoutineRun>(owner, std::move(routine), survivesHiding));
  // Must precede Resume: the routine runs to its first wait before Start returns, and that Wait
  // finds its run through this pointer.
  run.routine.handle_.promise().run = &run;
  run.innermost = run.routine.handle_;
  Resume(run);
  return RoutineHandle(run);
}

void Scheduler::Stop(const Component& owner, bool includingTasks) {
  for (const auto& run : runs_) {
    if (run->owner == &owner && (includingTasks || !run->survivesHiding)) run->ended = true;
  }
}

void Scheduler::ResumeDue() {
  // The count is taken once, so routines started meanwhile are left for a later pass. Indices stay
  // good when runs_ grows.
  for (size_t i = 0, count = runs_.size(); i < count; ++i) {
    if (IsDue(*runs_[i])) Resume(*runs_[i]);
  }
}

bool Scheduler::AnyWaitsForEndOfFrame() const {
  return std::ranges::any_of(runs_, [](const auto& run) { return WaitsForEndOfFrame(*run); });
}

void Scheduler::ResumeEndOfFrame() {
  for (size_t i = 0, count = runs_.size(); i < count; ++i) {
    if (WaitsForEndOfFrame(*runs_[i])) Resume(*runs_[i]);
  }
}

void Scheduler::FreeEnded() {
  // Freeing a routine runs the destructors of its locals, which may start others.
  std::vector<std::unique_ptr<RoutineRun>> ended;
  for (auto& run : runs_) {
    if (run->ended) ended.push_back(std::move(run));
  }
  std::erase(runs_, nullptr);
}

bool Scheduler::IsDue(RoutineRun& run) {
  if (run.ended || run.waitFrame == Time::Frame()) return false;
  switch (run.wait.kind) {
    case Wait::Kind::GameTime:
      return Time::Now() >= run.dueTime;
    case Wait::Kind::RealTime:
      return Time::RealNow() >= run.dueTime;
    case Wait::Kind::EndOfFrame:
      return false;
    case Wait::Kind::Condition:
      try {
        // The condition may itself stop this routine, hence the second test.
        return run.wait.condition() && !run.ended;
      } catch (...) {
        log::Exception(typeid(*run.owner).name());
        run.ended = true;
      }
  }
  return false;
}

// Continues the deepest awaited routine, and each one that ends passes control to its caller. The
// run ends only with the outermost, whose stored exception await_resume then rethrows.
void Scheduler::Resume(RoutineRun& run) {
  run.innermost.resume();
  if (!run.routine.handle_.done()) return;
  run.ended = true;
  log::Guarded(typeid(*run.owner).name(), [&] { run.routine.await_resume(); });
}

}  // namespace mg
