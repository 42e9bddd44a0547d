/*
 * Runs the lifecycle of the player's data: launch flags, the retention count, saving when the app
 * pauses or quits, the daily reset and the upload timer. Start hooks it to the game clock, whose
 * ticks then drive the energy update and the pending upload. The energy update and the save on
 * leaving wait for isInitData, so neither touches a record that is not loaded yet.
 */
#include "core/data/data_controller.h"

#include "core/clock/global_timer.h"
#include "core/data/game_tables.h"
#include "core/helpers/lists.h"
#include "engine/host/host.h"
#include "engine/host/prefs.h"
#include "meta/orders/daily_tasks_manager.h"
#include "services/firebase/firebase_service_controller.h"

namespace mg {
namespace {

constexpr double kSecondsBetweenUploads = 15;
constexpr int kRetentionDays[] = {1, 3, 7};

}  // namespace

DataController::DataController() : tables_(std::make_unique<GameTables>()) {}
// Defined here because the header only declares GameTables, and the unique_ptr needs the complete
// type to delete it.
DataController::~DataController() = default;

void DataController::OnRegistration() {
  for (const char* oncePerLaunch :
       {"should_show_top_notification", "should_play_hello", "should_open_starter"}) {
    Prefs::SetInt(oncePerLaunch, 1);
  }
}

void DataController::Start() {
  GlobalTimer::Instance()->SubcribeImmortalTimer(*this);
  postDataTimeStamp = GameNow();
  CheckRetention();
}

void DataController::OnApplicationPause(bool paused) {
  if (paused) SaveOnLeaving();
}

void DataController::OnApplicationQuit() { SaveOnLeaving(); }

void DataController::SaveOnLeaving() {
  if (isInitData) WriteSave();
}

// The count is of the days played before this one, so day 1 is the first day the player comes back.
void DataController::CheckRetention() {
  const int today = Host::Current().Clock().Now().DayOfYear();
  if (Prefs::GetInt("DateNow") == today) return;
  Prefs::SetInt("DateNow", today);

  const int count = Prefs::GetInt("CountRetention");
  // A first launch reads 0, logs nothing and stores 1; the next day played reads 1, logs
  // retention1 and stores 2.
  if (Contains(kRetentionDays, count)) {
    const std::string day = std::to_string(count);
    FirebaseServiceController::Instance()->LogEventRetention(
        FirebaseServiceController::EventToken("retention" + day), day);
  }
  Prefs::SetInt("CountRetention", SaturatingAdd(count, 1));
}

void DataController::StartNewDay() {
  DailyTasksManager::Instance()->ResetNewDayData();
  gameData.ListIAPDaily.clear();
}

void DataController::OnTick() {
  PassOnUploadRequest();
  if (isInitData) UpdateInfinityEnergy();
}

void DataController::PassOnUploadRequest() {
  if (!shouldPostData || GameNow() - postDataTimeStamp <= kSecondsBetweenUploads) return;
  // Cleared before the call, so a request made during PostData is kept for the next round.
  shouldPostData = false;
  postDataTimeStamp = GameNow();
  if (auto firebase = FirebaseServiceController::Instance()) firebase->PostData();
}

}  // namespace mg
