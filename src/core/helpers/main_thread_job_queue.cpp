/*
 * Jobs pass through a locked deque, and each runs after the lock is released, so a job can itself
 * call AddJob without deadlock.
 */
#include "core/helpers/main_thread_job_queue.h"

namespace mg {

void MainThreadJobQueue::AddJob(std::function<void()> job) {
  const std::lock_guard lock(mutex_);
  if (job) jobs.push_back(std::move(job));
}

void MainThreadJobQueue::Update() {
  while (const auto job = TakeJob()) job();
}

std::function<void()> MainThreadJobQueue::TakeJob() {
  const std::lock_guard lock(mutex_);
  if (jobs.empty()) return nullptr;
  std::function<void()> job = std::move(jobs.front());
  jobs.pop_front();
  return job;
}

}  // namespace mg
