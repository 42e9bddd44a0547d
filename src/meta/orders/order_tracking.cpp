/*
 * Sends the tracking records of orders and logs the funnel steps of the first ones. A mark in the
 * preferences keeps the ready record from being sent again for the same order.
 */
#include "meta/orders/order_tracking.h"

#include "engine/host/prefs.h"
#include "services/api/api_controller.h"
#include "services/api/tracking.h"
#include "services/firebase/firebase_service_controller.h"

namespace mg {
namespace {

constexpr std::pair<const char*, const char*> kFunnelSteps[] = {
    {"0_1_1", "5_order_level1"},     {"0_2_1", "9_1storder_level2"},  {"0_2_2", "10_2ndorder_level2"},
    {"0_3_2", "14_1storder_level3"}, {"0_3_1", "15_2ndorder_level3"}, {"0_3_3", "16_3rdorder_level3"},
    {"0_3_4", "17_4thorder_level3"}};

void Track(const std::string& name, const char* value) {
  if (auto api = APIController::Instance()) api->TrackTask(TaskTracking("ta_" + name, value));
}

}  // namespace

void TrackOrderReady(const std::string& taskId) {
  const std::string key = taskId + "CheckTask";
  // Only the presence of the key counts, such as "0_1_1CheckTask". The cards come here at every
  // check while ready, so this return is the usual way out.
  if (Prefs::HasKey(key)) return;
  Prefs::SetString(key, "");
  Track(taskId, "tacandone");
  Prefs::Save();
}

void TrackOrderDone(const std::string& name) { Track(name, "tadone"); }

void LogOrderFunnelStep(const std::string& taskId) {
  // Orders that are not in the table log nothing.
  for (const auto& [task, step] : kFunnelSteps) {
    if (taskId == task) FirebaseServiceController::Instance()->LogUserGuideByStep(step);
  }
}

}  // namespace mg
