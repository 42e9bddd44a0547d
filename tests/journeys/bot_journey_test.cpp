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

// The restaurant's own level-up, reduced to what moves the board on: the level, its rewards and the next
// orders. WIRE(MainMenuState): the home screen raises the level when the restaurant has loaded; then the
// journeys play the real scene and this goes.
struct LevelUpStandIn : Component {
  void Start() override {
    DataController& data = Data();
    const PlayerLevelData* level = data.GetPlayerLevelData(data.Level());
    if (!level || !std::ranges::all_of(level->TaskRequire, [&](auto& id) { return data.IsDoneTask(id); }))
      return;
    data.SetLevel(data.Level() + 1);
    data.ReCheckGameTask();
    for (const KeyValue& reward : level->Rewards) {
      const int amount = reward.GetValueToInt();
      switch (ItemId::Of(reward.Key).chain) {
        case item_chain::kEnergy:
          data.AddEnergy(amount, true);
          break;
        case item_chain::kGold:
          data.AddGold(amount);
          break;
        case item_chain::kGems:
          data.AddGem(amount);
          break;
        default:
          for (int i = 0; i < amount; ++i)
            data.AddItemInQueue(std::make_shared<IngameItemData>(reward.Key, Point()), false);
      }
    }
    data.SaveData();
  }
};

void OpenWithLevelUps(Stage& stage) {
  RegisterScenes(stage);
  stage.RegisterScene(scene::kDecoration, [](Node& scene) {
    BuildDecorationScene(scene);
    scene.Add<LevelUpStandIn>();
  });
}

class BotJourney : public GameTest {
 protected:
  void SetUp() override {
    Launch(OpenWithLevelUps);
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

TEST_F(BotJourney, ANewGameReachesLevel15AndNothingIsBought) {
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

// Further on, recipes and ovens come in, and the board fills with more kinds of item.
TEST_P(LongBotJourney, PlaysOnToLevel60) {
  Bot(driver()).Play(60);
  EXPECT_EQ(Data().Level(), 60);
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
