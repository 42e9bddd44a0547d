// Counts the day's missions and tells the missions buttons when there is something to claim. Progress lives
// in the save, which nothing here writes.
//
//   CountMission(mission::kMerge);
#pragma once

#include <vector>

#include "core/records/key_value.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace mg {

// The ids of the table.
namespace mission {
inline constexpr int kLogIn = 1, kClaimSupplies = 2, kSpendEnergy = 3, kMerge = 4, kServeOrder = 5;
inline constexpr int kBuyEnergy = 6, kOpenBubble = 7, kSkipTime = 8, kBuySkin = 9, kBuyItem = 10;
}  // namespace mission

// A row of "DailyMissions".
struct DailyMissionsData {
  int ID = 0;
  RewardList Rewards;  // Only the first is paid.
  int Count = 0;

  RECORD(ID, Rewards, Count)
};

class DailyMissionsController : public Singleton<DailyMissionsController> {
 public:
  // The saved progress of a mission whose reward has been taken.
  static constexpr int kClaimed = -1;
  static constexpr int kMissionsPerChest = 2;

  std::vector<DailyMissionsData> Datas;
  Signal<bool> notificationChanged;
  Signal<> missionsReset;

  void OnAddDailyMissionsDataValue(int ID, int value);
  void ReSetDailyMissions();
  const DailyMissionsData* GetDailyMissionsData(int ID) const;
  // Null only for an id that the table lacks too. Good until the next call.
  KeyValue* GetDailyMissionsSave(int ID);
  int CountClaimed() const;
  bool CheckNotification();
  void SetActiveNotification(bool active) { notificationChanged(active); }

 private:
  void OnRegistration() override;
};

// Counts one event, if the missions are running.
void CountMission(int ID);

}  // namespace mg
