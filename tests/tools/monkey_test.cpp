// Random hands on the whole game: nothing breaks, nothing is logged as an error, and what must hold does.
#include "tools/drive/monkey.h"
#include "engine/host/data_folder.h"
#include "tests/support/game_test.h"

namespace mg {
namespace {

class MonkeyTest : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(MonkeyTest, RandomHandsBreakNothing) {
  // A save is a fixture's path, or the name of a shipped one.
  if (const std::string& save = GetParam(); !save.empty())
    folder.Write("data.dat", ReadFile(save.starts_with('/') ? save : AssetPath(save)).value());
  Start();
  RunFor(3);
  const MonkeyTally tally = RunMonkey(driver(), 250);
  EXPECT_GT(tally.taps, 0);
  EXPECT_GT(tally.drags, 0);
}

std::string NameOf(const testing::TestParamInfo<std::string>& info) {
  constexpr const char* kNames[] = {"ANewGame", "Level40", "Level91"};
  return kNames[info.index];
}

// A new game, a game the bot played to level 40, and the prepared game at level 91.
INSTANTIATE_TEST_SUITE_P(From, MonkeyTest,
                         testing::Values(std::string(), MARIGOLD_FIXTURES "/saves/level40.dat", "data.dat"),
                         NameOf);

}  // namespace
}  // namespace mg
