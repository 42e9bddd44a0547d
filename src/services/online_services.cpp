/*
 * Builds the backend core first, then gives each online object a child node of its own under the
 * same parent.
 */
#include "services/online_services.h"

#include "engine/scene/node.h"
#include "services/api/api_controller.h"
#include "services/backend/zelt_core.h"
#include "services/notifications/push_notification_controller.h"
#include "services/signin/account_transaction_controller.h"
#include "services/signin/apple_sign_in_controller.h"
#include "services/signin/consent_popup.h"
#include "services/signin/facebook_controller.h"
#include "services/signin/sign_in_view.h"

namespace mg {

void AddOnlineServices(Node& parent) {
  BuildZeltCore(parent);
  parent.AddChild("APIController").Add<APIController>();
  parent.AddChild("PushNotificationController").Add<PushNotificationController>();
  parent.AddChild("AccountTransactionController").Add<AccountTransactionController>();
  parent.AddChild("FacebookController").Add<FacebookController>();
  parent.AddChild("AppleSignInController").Add<AppleSignInController>();
  // Launch reads the canvas and the template only after waiting a frame, so filling them in right
  // after Add is early enough; with either one unset it opens nothing.
  auto& consent = parent.AddChild("ATTPermissionRequest").Add<ATTPermissionRequest>();
  consent.canvas = parent;
  consent.popupTemplate = [](Node& canvas) -> Node& { return BuildConsentPopup(canvas).node(); };
}

}  // namespace mg
