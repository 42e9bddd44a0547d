#include <fmt/format.h>

#include "app/decoration_scene.h"
#include "app/scenes.h"
#include "core/data/data_controller.h"
#include "core/records/item_id.h"
#include "core/scenes/scene_controller.h"
#include "engine/scene/stage.h"
#include "tests/support/game_test.h"
#include "tools/drive/bot.h"
#include "tools/drive/commands.h"

namespace mg {
namespace {

using nlohmann::json;

class BotJourney : public GameTest {
 protected:
  void SetUp() override {
    Launch(RegisterScenes);
    RunFor(3);
  }
};

// The same with other drops.
class LongBotJourney : public BotJourney, public testing::WithParamInterface<uint64_t> {
 protected:
  void SetUp() override {
    options.seed = GetParam();
    BotJourney::SetUp();
  }
};

TEST_F(BotJourney, ThePlayCommandSaysWhatItTook) {
  const json answer = json::parse(RunCommand(driver(), "play 3"));
  ASSERT_EQ(answer["ok"], true) << answer;
  EXPECT_EQ(Data().Level(), 3);
  EXPECT_GE(answer["days"], 0);
  EXPECT_GT(answer["merges"], 0);
  EXPECT_GT(answer["taps"], answer["merges"]);
}

// Through the opening story, the tutorials and the level-ups of the home screen, with an empty error log.
using LongBotNewGame = BotJourney;
TEST_F(LongBotNewGame, ReachesLevel15AndBuysNothing) {
  const int gems = Data().Gem();
  Bot bot(driver());
  bot.Play(15);
  for (const auto& [level, reached] : bot.Levels()) {
    std::cout << fmt::format("level {:>2}: {:5.2f} days, {:4} taps, {:4} merges\n", level, reached.days,
                             reached.taps, reached.merges);
  }
  EXPECT_EQ(Data().Level(), 15);
  EXPECT_GE(Data().Gem(), gems);
  EXPECT_TRUE(Data().GetGameData().ListIAP.empty());
  EXPECT_TRUE(Data().GetGameData().ListIAPDaily.empty());
}

// The whole story: both boards, every level, and the end of it, buying nothing and watching no video for a
// reward, with an empty error log.
TEST_F(LongBotNewGame, ReachesTheEndOfTheStoryAndBuysNothing) {
  constexpr int kEndOfContent = 169;
  Bot bot(driver());
  bot.Play(kEndOfContent);
  for (const auto& [level, reached] : bot.Levels()) {
    if (level == 5 || level == 20 || level == 50 || level == 92 || level == kEndOfContent)
      std::cout << fmt::format("level {:>3}: {:6.2f} days, {:6} taps\n", level, reached.days, reached.taps);
  }
  EXPECT_EQ(Data().Level(), kEndOfContent);
  EXPECT_TRUE(Data().GetGameData().ListIAP.empty());
  EXPECT_TRUE(Data().GetGameData().ListIAPDaily.empty());
  // Once the last look is chosen, the level button tells the player that the story is over.
  for (int move = 0; move < 30 && !IsShown("TheEnd"); ++move) {
    if (CanTap("Level")) Tap("Level");
    RunFor(1);
    if (!IsShown("TheEnd")) bot.Move();
  }
  EXPECT_TRUE(IsShown("TheEnd"));
}

// Recipes, ovens and the second board come in, and the board fills with more kinds of item. Playing four
// times a day without paying, the whole story takes the two to four months it is designed for.
TEST_P(LongBotJourney, PlaysTheStoryAtItsDesignedPace) {
  constexpr int kEndOfContent = 169;
  Bot bot(driver(), Bot::Comeback::kFourTimesADay);
  const BotTally tally = bot.Play(kEndOfContent);
  for (const auto& [level, reached] : bot.Levels()) {
    if (level == 5 || level == 20 || level == 50 || level == 92 || level == kEndOfContent)
      std::cout << fmt::format("level {:>3}: {:6.2f} days, {:6} taps\n", level, reached.days, reached.taps);
  }
  EXPECT_EQ(Data().Level(), kEndOfContent);
  EXPECT_GE(tally.days, 60);
  EXPECT_LE(tally.days, 120);
}

// The player leaves now and then, closing the game, and comes back at once or hours later.
TEST_P(LongBotJourney, PlaysOnThroughQuitsAndReturns) {
  constexpr int kMovesPerVisit = 150;
  std::optional<Bot> bot(std::in_place, driver());
  for (int visit = 1; Data().Level() < 20; ++visit) {
    for (int move = 0; move < kMovesPerVisit && Data().Level() < 20; ++move) bot->Move();
    bot.reset();
    Restart(visit % 3 == 0 ? 5 * kSecondsPerHour : 0);
    RunFor(3);
    bot.emplace(driver());
    ASSERT_LT(visit, 100) << "level " << Data().Level();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongBotJourney, testing::Values(2, 3, 4));

}  // namespace
}  // namespace mg
