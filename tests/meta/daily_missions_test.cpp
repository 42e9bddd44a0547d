#include "meta/missions/daily_missions_controller.h"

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

}  // namespace
}  // namespace mg
