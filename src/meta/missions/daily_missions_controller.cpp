/*
 * Loads the mission table and keeps each mission's progress as a text number in the save, under
 * its id. Counted events go through OnAddDailyMissionsDataValue, which caps the progress and then
 * signals whether anything can be claimed. An empty saved list is filled on first access by a full
 * reset.
 */
#include "meta/missions/daily_missions_controller.h"

#include "core/data/data_controller.h"
#include "engine/host/host.h"

namespace mg {
namespace {

std::vector<KeyValue>& SavedMissions() { return Data().GetGameData().ListDailyMission; }

}  // namespace

void DailyMissionsController::OnRegistration() {
  Datas = FromJson<std::vector<DailyMissionsData>>(ReadAsset("tables/DailyMissions.json").value());
}

void DailyMissionsController::OnAddDailyMissionsDataValue(int ID, int value) {
  const DailyMissionsData* row = GetDailyMissionsData(ID);
  if (!row) return;
  KeyValue& saved = *GetDailyMissionsSave(ID);
  // Without this return, adding 1 to the claimed mark of -1 would give 0 and open the mission
  // again.
  if (saved.GetValueToInt() == kClaimed) return;
  // Progress stops at the goal: 4 plus 3 with a count of 5 is saved as 5.
  saved.SetValue(std::min(SaturatingAdd(saved.GetValueToInt(), value), row->Count));
  CheckNotification();
}

void DailyMissionsController::ReSetDailyMissions() {
  Data().GetGameData().DailyMissionMilstone = 0;
  SavedMissions().clear();
  // The list must be filled before the log-in is counted, because that call reads the save, and a
  // list still empty there would start another reset.
  for (const DailyMissionsData& row : Datas) SavedMissions().push_back({std::to_string(row.ID), "0"});
  OnAddDailyMissionsDataValue(mission::kLogIn, 1);
  missionsReset();
}

const DailyMissionsData* DailyMissionsController::GetDailyMissionsData(int ID) const {
  const auto found = std::ranges::find(Datas, ID, &DailyMissionsData::ID);
  return found == Datas.end() ? nullptr : &*found;
}

KeyValue* DailyMissionsController::GetDailyMissionsSave(int ID) {
  if (SavedMissions().empty()) ReSetDailyMissions();
  const std::string key = std::to_string(ID);
  if (KeyValue* saved = FindKey(SavedMissions(), key)) return saved;
  // An update may bring a mission in the middle of a day.
  return GetDailyMissionsData(ID) ? &SavedMissions().emplace_back(KeyValue{key, "0"}) : nullptr;
}

int DailyMissionsController::CountClaimed() const {
  return static_cast<int>(std::ranges::count(SavedMissions(), kClaimed, &KeyValue::GetValueToInt));
}

bool DailyMissionsController::CheckNotification() {
  const auto isFinished = [this](const KeyValue& saved) {
    const DailyMissionsData* row = GetDailyMissionsData(saved.GetKeyToInt());
    return row && saved.GetValueToInt() != kClaimed && saved.GetValueToInt() >= row->Count;
  };
  // Whole chests only: 5 claimed missions make 2 chests, so one is due while the saved milestone
  // is 1.
  const bool isChestDue = Data().GetGameData().DailyMissionMilstone < CountClaimed() / kMissionsPerChest;
  const bool active = isChestDue || std::ranges::any_of(SavedMissions(), isFinished);
  SetActiveNotification(active);
  return active;
}

void CountMission(int ID) {
  if (const auto missions = DailyMissionsController::Instance()) missions->OnAddDailyMissionsDataValue(ID, 1);
}

}  // namespace mg
