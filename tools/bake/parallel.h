// Spreads independent jobs over the machine's cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace mg::bake {

// Calls job(0) to job(count - 1) and waits for all. An exception from one of them reaches the caller.
void ParallelFor(size_t count, const auto& job) {
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t index = next++; index < count; index = next++) job(index);
  };
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::future<void>> workers(std::min(count, cores));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  for (auto& worker : workers) worker.get();
}

}  // namespace mg::bake
