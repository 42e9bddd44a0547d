/*
 * Runs the daily missions panel: its mission rows, the chests earned by claiming missions, and the
 * countdown to midnight. The number of claimed missions and the count of opened chests, kept in
 * the game data, together determine how every chest looks, so each change to them is followed by a
 * fresh CheckDailyMissionMileStone.
 */
#include "meta/missions/daily_mission_panel_controller.h"

#include "core/audio/audio_controller.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/helpers/tool_helper.h"
#include "engine/host/host.h"
#include "meta/missions/daily_mission_ui_item.h"
#include "meta/missions/daily_missions_controller.h"
#include "services/firebase/firebase_service_controller.h"
#include "ui/hud/ui_controller.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr int kChests = std::ssize(DailyMissionPanelController::kChestItems);
constexpr int kPerChest = DailyMissionsController::kMissionsPerChest;

}  // namespace

void DailyMissionPanelController::Start() {
  GlobalTimer::Instance()->SubcribeITimer(*this);
  SetUpData();
  // Otherwise yesterday's claim buttons would pay today's missions.
  DailyMissionsController::Instance()->missionsReset.Connect(*this, &DailyMissionPanelController::SetUpData);
  // Fills in the countdown at once instead of leaving it until the timer's first tick.
  OnTick();
}

void DailyMissionPanelController::SetUpData() {
  for (DailyMissionUIItem* row : DailyMissionUIItems) row->SetUpData();
  CheckDailyMissionMileStone();
}

void DailyMissionPanelController::CheckDailyMissionMileStone() {
  const int claimed = DailyMissionsController::Instance()->CountClaimed();
  const int opened = Data().GetGameData().DailyMissionMilstone;
  imgBar->fillAmount = static_cast<float>(claimed) / (kChests * kPerChest);
  for (int chest = 0; chest < kChests; ++chest) {
    // Chests open strictly in order, so at most one is due. Were kPerChest 3, then 7 claimed with
    // none opened would make only the first chest due, and the second after that one is opened.
    const bool isDue = chest == opened && claimed >= (chest + 1) * kPerChest;
    List1[chest]->SetActive(!isDue);
    ListTick[chest]->SetActive(chest < opened);
    ListCanClaim[chest]->SetActive(isDue);
  }
}

void DailyMissionPanelController::OnMilestoneRewardClick(int chest) {
  // Chests are numbered from 1 here, but from 0 in the lists.
  if (chest >= 1 && chest <= kChests) {
    UIController::Instance()->SpawnReward(kChestItems[chest - 1], *List1[chest - 1], true);
  }
  if (chest == kChests) FirebaseServiceController::Instance()->LogFinishDailyMission();
  ++Data().GetGameData().DailyMissionMilstone;
  CheckDailyMissionMileStone();
  Data().SaveData(false);
  DailyMissionsController::Instance()->CheckNotification();
  PlaySoundGamePlay("sfx_collect_experience");
}

void DailyMissionPanelController::OnTick() {
  const DateTime now = Host::Current().Clock().Now();
  // Midnight minus the time of day: at 23:00 this leaves 3600 seconds.
  const double left = kSecondsPerDay - (now - now.Date());
  txtTimeCOuntDown->SetText(ToolHelper::GetTextTimeLarge(left, false));
  if (left == 1) DailyMissionsController::Instance()->ReSetDailyMissions();
}

void DailyMissionPanelController::OnHide() {
  GlobalTimer::Instance()->UnSubcribeITimer(*this);
  theme::ClosePopup(node());
}

}  // namespace mg
