// Hands jobs from other threads to the game thread, which runs them in order once a frame. Instance() is for
// the game thread only: give a worker the queue itself.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/scene/component.h"

namespace mg {

class MainThreadJobQueue : public Singleton<MainThreadJobQueue> {
 public:
  // From any thread.
  void AddJob(std::function<void()> job);

 private:
  // A job that throws leaves those behind it for the next frame.
  void Update() override;
  std::function<void()> TakeJob();

  std::mutex mutex_;
  std::deque<std::function<void()>> jobs;
};

}  // namespace mg
