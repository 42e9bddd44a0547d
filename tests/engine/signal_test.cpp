/*
 * Checks two ways of telling listeners: a signal that passes over owners that have died, and an
 * event whose list may change from other threads while it is raised. Both tests count in plain
 * sums what the listeners received.
 */
#include "engine/base/signal.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/shared_event.h"

namespace mg {

TEST(Signal, SkipsDeadOwnersAndSurvivesThrowingHandlers) {
  Signal<int> signal;
  Object kept;
  auto gone = std::make_unique<Object>();
  int sum = 0;
  signal.Connect(kept, [&](int) {
    gone.reset();
    throw std::runtime_error("a faulty handler");
  });
  // The first handler destroys this one's owner during the same raise and then throws. Had this
  // one still run, the sum would be 202 instead of 2.
  signal.Connect(*gone, [&](int value) { sum += 100 * value; });
  signal.Connect(kept, [&](int value) { sum += value; });
  signal(2);
  EXPECT_EQ(sum, 2);
}

// Threads join and leave while the game thread raises the event: no change is lost and no raise sees a
// half-made list.
TEST(ThreadedSharedEvent, ListenersComeAndGoFromAnyThreadWhileItIsRaised) {
  constexpr int kThreads = 4, kEach = 300;
  SharedEvent<int> event;
  std::atomic<int> calls = 0, finished = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) {
        const int passing = event.Add([&](int) { ++calls; });
        event.Add([&](int value) { calls += value; });
        event.Remove(passing);
      }
      ++finished;
    });
  }
  while (finished < kThreads) event(0);
  // Joined before the count is reset, so that no thread can still change it.
  for (std::thread& thread : threads) thread.join();
  calls = 0;
  event(1);
  EXPECT_EQ(calls, kThreads * kEach) << "each kept listener once, and none of those removed";
}

}  // namespace mg
