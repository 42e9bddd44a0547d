#include "services/online_services.h"

#include "engine/scene/node.h"
#include "services/api/api_controller.h"
#include "services/backend/zelt_core.h"
#include "services/notifications/push_notification_controller.h"

namespace mg {

void AddOnlineServices(Node& parent) {
  BuildZeltCore(parent);
  parent.AddChild("APIController").Add<APIController>();
  parent.AddChild("PushNotificationController").Add<PushNotificationController>();
}

}  // namespace mg
