/*
 * Shows or hides the daily missions button and its dot, and opens the missions panel on a click.
 * The level is checked afresh at each of these points.
 */
#include "meta/missions/daily_mission_btn.h"

#include "core/data/data_controller.h"
#include "engine/scene/stage.h"
#include "meta/missions/daily_missions_controller.h"
#include "ui/home/main_menu_state.h"
#include "ui/hud/button_event.h"

namespace mg {
namespace {

constexpr int kFirstMissionLevel = 6;

bool AreMissionsOpen() { return Data().Level() >= kFirstMissionLevel; }

}  // namespace

void DailyMissionBtn::Start() {
  if (IsOnTopBar && MainMenuState::Instance()) node().SetActive(false);
  if (!AreMissionsOpen()) node().SetActive(false);
  DailyMissionsController& missions = *DailyMissionsController::Instance();
  missions.notificationChanged.Connect(*this, &DailyMissionBtn::SetActiveNotification);
  // Asked for only after connecting, so that a change it announces reaches this button and sets
  // the dot's first state.
  missions.CheckNotification();
}

void DailyMissionBtn::OnBtnClick() {
  if (!AreMissionsOpen()) return;
  Instantiate(DailyMissionPanel, ActiveScene());
  LogButtonEvent("BTN_DAILY_MISSION");
}

void DailyMissionBtn::SetActiveNotification(bool active) {
  goNotification->SetActive(active && AreMissionsOpen());
}

}  // namespace mg
