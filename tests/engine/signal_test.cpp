#include "engine/base/signal.h"

#include <gtest/gtest.h>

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
  signal.Connect(*gone, [&](int value) { sum += 100 * value; });
  signal.Connect(kept, [&](int value) { sum += value; });
  signal(2);
  EXPECT_EQ(sum, 2);
}

}  // namespace mg
