#include "meta/missions/daily_missions_controller.h"

#include <fstream>

#include "tests/support/board_test.h"
#include "tests/support/core_test.h"

namespace mg {
namespace {

class DailyMissionsTest : public CoreTest {
 protected:
  static DailyMissionsController& Missions() { return *DailyMissionsController::Instance(); }
  static std::string Progress(int id) {
    const KeyValue* saved = FindKey(Save().ListDailyMission, std::to_string(id));
    return saved ? saved->Value : "none";
  }
};

// A save from before a mission was added to the table, or one whose entry was lost.
TEST_F(DailyMissionsTest, AMissionWithNoSavedEntryGetsOne) {
  Launch();
  Missions().ReSetDailyMissions();
  ASSERT_NE(Missions().GetDailyMissionsData(mission::kServeOrder), nullptr);
  std::erase_if(Save().ListDailyMission,
                [](const KeyValue& saved) { return saved.Key == std::to_string(mission::kServeOrder); });
  const size_t others = Save().ListDailyMission.size();
  ASSERT_GT(others, 0u);

  CountMission(mission::kServeOrder);
  EXPECT_EQ(Progress(mission::kServeOrder), "1");
  EXPECT_EQ(Save().ListDailyMission.size(), others + 1) << "the others are kept";
  EXPECT_EQ(Missions().GetDailyMissionsSave(999), nullptr) << "an id the table lacks gets none";
  EXPECT_EQ(Save().ListDailyMission.size(), others + 1);
}

// The shipped table: the log-in (mission 1) is done at its first count, serving (mission 5) takes five.
TEST_F(DailyMissionsTest, ProgressStopsAtTheGoalAndTheDotShowsWhatCanBeClaimed) {
  Launch();
  Missions().ReSetDailyMissions();
  GameData& save = Save();
  EXPECT_EQ(Progress(mission::kLogIn), "1") << "the reset counts the log-in";
  EXPECT_EQ(Progress(mission::kServeOrder), "0");
  EXPECT_EQ(save.DailyMissionMilstone, 0);
  EXPECT_TRUE(Missions().CheckNotification()) << "the log-in waits to be claimed";

  for (int serve = 0; serve < 7; ++serve) CountMission(mission::kServeOrder);
  EXPECT_EQ(Progress(mission::kServeOrder), "5") << "never beyond the goal";

  // What a claim leaves, mission by mission, and whether the dot is then on.
  const auto claim = [](int id) {
    FindKey(Save().ListDailyMission, std::to_string(id))->SetValue(DailyMissionsController::kClaimed);
  };
  claim(mission::kLogIn);
  EXPECT_TRUE(Missions().CheckNotification()) << "serving is still to claim";
  claim(mission::kServeOrder);
  EXPECT_TRUE(Missions().CheckNotification()) << "two claims open the first chest";
  CountMission(mission::kServeOrder);
  EXPECT_EQ(Progress(mission::kServeOrder), "-1") << "a claimed mission counts no more";
  save.DailyMissionMilstone = 1;
  EXPECT_FALSE(Missions().CheckNotification()) << "the chest is taken and nothing else is due";

  Missions().ReSetDailyMissions();
  EXPECT_EQ(save.DailyMissionMilstone, 0);
  EXPECT_EQ(Progress(mission::kServeOrder), "0");
  EXPECT_EQ(save.ListDailyMission.size(), Missions().Datas.size());
}

// Ten minutes before midnight a line holds the game clock for twenty; then two missions are claimed.
using DailyMissionsJourney = BoardTest;
TEST_F(DailyMissionsJourney, TheDaysFirstClaimIsReportedOnceAfterALineAcrossMidnight) {
  options.now = options.now->AddSeconds(14 * 60 * 60 - 10 * 60);
  Put("0_0", "1_2_4");
  OpenBoard();
  Time::SetScale(0);
  RunLongFrame(20 * 60);
  RunFor(1.5);
  Time::SetScale(1);
  for (int serve = 0; serve < 5; ++serve) CountMission(mission::kServeOrder);
  Tap("Missions");
  RunFor(0.5);
  for (int claim = 0; claim < 2; ++claim) {
    Tap("Claim");
    RunFor(1);
  }

  int reports = 0;
  std::ifstream file(folder.Path() + "/sandbox/analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    reports += nlohmann::json::parse(line).value("event", "") == "StartDailyMission";
  }
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace mg
