// Background jobs, each on a thread of its own, none of which outlives this object.
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <thread>

namespace mg {

class SenderThreads {
 public:
  // The job must end soon after `stop` is requested.
  void Start(std::function<void(std::stop_token stop)> job);
  // Asks every job to stop, and waits until each has.
  void StopAll() { senders_.clear(); }
  bool IsIdle() const;

 private:
  struct Sender {
    std::atomic<bool> ended = false;
    std::jthread thread;
  };
  std::list<Sender> senders_;
};

}  // namespace mg
