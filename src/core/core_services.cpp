/*
 * Builds the game's service objects, each as a component on its own child node of the given
 * parent. The separate nodes matter to MessageManager, which destroys its node when it is a
 * duplicate and would take a neighbour along.
 */
#include "core/core_services.h"

#include "core/bus/message_manager.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/helpers/main_thread_job_queue.h"
#include "engine/scene/node.h"
#include "meta/decoration/decoration_data_controller.h"
#include "meta/missions/daily_missions_controller.h"
#include "meta/orders/daily_tasks_manager.h"
#include "services/firebase/firebase_service_controller.h"

namespace mg {

void AddCoreServices(Node& parent) {
  parent.AddChild("MessageManager").Add<MessageManager>();
  parent.AddChild("MainThreadJobQueue").Add<MainThreadJobQueue>();
  // Its Start subscribes to the bus, and DataController's Start to this clock, both without a null
  // check.
  parent.AddChild("GlobalTimer").Add<GlobalTimer>();
  parent.AddChild("DataController").Add<DataController>();
  parent.AddChild("DailyTasksManager").Add<DailyTasksManager>();
  parent.AddChild("DecorationDataController").Add<DecorationDataController>();
  parent.AddChild("DailyMissionsController").Add<DailyMissionsController>();
  parent.AddChild("FirebaseServiceController").Add<FirebaseServiceController>();
}

}  // namespace mg
