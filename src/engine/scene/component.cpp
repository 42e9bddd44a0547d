/*
 * Drives a component through waking, going live and ending, and ties its routines to that life.
 * Refresh compares the wanted state with the present one and calls only the callbacks that the
 * change needs. Finish makes the last such change.
 */
#include "engine/scene/component.h"

#include <typeinfo>

#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"

namespace mg {
namespace {

// The parameters are taken by value so that they live in the coroutine while it waits.
Routine CallAfter(Wait wait, std::function<void()> action) {
  co_await wait;
  action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before waking only the flag is kept; Refresh here could run Awake too early.
  if (awake_) Refresh();
}

void Component::Remove() { Stage::Current().doomedComponents_.push_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (finished_ || !node_->IsShown()) return {};
  hasRunRoutines_ = true;
  return Stage::Current().scheduler_->Start(*this, std::move(routine), /*survivesHiding=*/false);
}

RoutineHandle Component::StartTask(Routine routine) {
  if (finished_) return {};
  hasRunRoutines_ = true;
  return Stage::Current().scheduler_->Start(*this, std::move(routine), /*survivesHiding=*/true);
}

void Component::StopAllRoutines() {
  if (hasRunRoutines_) Stage::Current().scheduler_->Stop(*this, /*includingTasks=*/false);
}

RoutineHandle Component::After(Wait wait, std::function<void()> action) {
  return StartRoutine(CallAfter(std::move(wait), std::move(action)));
}

RoutineHandle Component::AfterEvenIfHidden(Wait wait, std::function<void()> action) {
  return StartTask(CallAfter(std::move(wait), std::move(action)));
}

void Component::Refresh() {
  if (!awake_) {
    if (finished_ || !node_->IsShown()) return;
    // Set before the callbacks, so SetEnabled inside Awake does not wake it twice. `live` is
    // worked out afterwards, so disabling itself in Awake means no OnEnable follows.
    awake_ = true;
    Call(&Component::OnRegistration);
    Call(&Component::Awake);
  }
  const bool live = enabled_ && !finished_ && node_->IsShown();
  if (live == live_) return;
  live_ = live;
  if (live && !started_) Stage::Current().starting_.push_back(this);
  Call(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
  if (std::exchange(finished_, true)) return;
  if (hasRunRoutines_) Stage::Current().scheduler_->Stop(*this, /*includingTasks=*/true);
  // With `finished_` set this can only turn the component off, so OnDisable comes before
  // OnDestroy.
  Refresh();
  if (awake_) Call(&Component::OnDestroy);
}

void Component::Call(void (Component::*callback)()) {
  log::Guarded(typeid(*this).name(), [&] { (this->*callback)(); });
}

}  // namespace mg
