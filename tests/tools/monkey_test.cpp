// Random hands on the whole game: nothing breaks, nothing is logged as an error, and what must hold does.
#include "tools/drive/monkey.h"
#include "engine/host/data_folder.h"
#include "tests/support/game_test.h"

namespace mg {
namespace {

class MonkeyTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(MonkeyTest, RandomHandsBreakNothing) {
  if (const std::string save = GetParam(); !save.empty())
    folder.Write("data.dat", ReadFile(AssetPath(save)).value());
  Start();
  RunFor(3);
  const MonkeyTally tally = RunMonkey(driver(), 250);
  EXPECT_GT(tally.taps, 0);
  EXPECT_GT(tally.drags, 0);
}

// A new game, and the prepared game at level 91.
INSTANTIATE_TEST_SUITE_P(From, MonkeyTest, testing::Values("", "data.dat"), [](const auto& info) {
  return std::string(info.index == 0 ? "ANewGame" : "Level91");
});

}  // namespace
}  // namespace mg
