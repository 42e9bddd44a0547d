/*
 * Combines the state of the Firebase and Facebook controllers into yes-or-no answers and keeps no
 * state of its own.
 */
#include "services/signin/account_transaction_controller.h"

#include "core/scenes/scene_controller.h"
#include "engine/scene/stage.h"
#include "services/firebase/firebase_service_controller.h"
#include "services/signin/facebook_controller.h"
#include "services/signin/login_panel_controller.h"
#include "services/signin/sign_in_view.h"

namespace mg {

bool AccountTransactionController::IsLoggedIn() const {
  const auto firebase = FirebaseServiceController::Instance();
  return firebase && firebase->IsSignedInAndCompared();
}

bool AccountTransactionController::IsLoggedInFB() const {
  const auto facebook = FacebookController::Instance();
  // A Facebook session alone is not enough: without a compared cloud account the answer is false.
  return IsLoggedIn() && facebook && facebook->IsLoggedIn();
}

void AccountTransactionController::LogOut() {
  // LogOutFacebook also signs out of the cloud, so the other branch serves players who have no
  // Facebook session.
  if (auto facebook = FacebookController::Instance(); facebook && facebook->IsLoggedIn()) {
    facebook->LogOutFacebook();
  } else if (auto firebase = FirebaseServiceController::Instance()) {
    firebase->SignOutAuth();
  }
  SceneController::Instance()->LoadScene(scene::kReset, true, false);
}

void AccountTransactionController::SpawnLoginPanel() {
  if (!IsLoggedIn()) Instantiate(BuildLoginPanel, ActiveScene());
}

}  // namespace mg
