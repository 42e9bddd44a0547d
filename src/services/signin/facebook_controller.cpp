/*
 * Both ways in hand Facebook's access token to the cloud sign-in. The silent one starts at
 * registration and ends in KeepRestoredSignIn; the one from the panel goes on to
 * SaveDataToDatabase and shows the outcome on the panel.
 */
#include "services/signin/facebook_controller.h"

#include "engine/base/log.h"
#include "engine/base/signal.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "services/firebase/firebase_service_controller.h"
#include "services/signin/login_panel_controller.h"

namespace mg {
namespace {

FacebookLogin& Facebook() { return Service<FacebookLogin>(); }

}  // namespace

// Before the SDK is ready the answer is false, and the SDK is not asked for a session.
bool FacebookController::IsLoggedIn() const { return Facebook().IsInitialized() && Facebook().IsLoggedIn(); }

void FacebookController::OnRegistration() {
  if (!Facebook().IsInitialized()) {
    // InitCallback takes up the silent sign-in once the SDK has answered, so this path must return
    // instead of falling through to it.
    Facebook().Init(BoundTo(*this, [this] { InitCallback(); }),
                    BoundTo(*this, [this](bool shown) { OnHideGame(shown); }));
    return;
  }
  SignInSilently();
}

void FacebookController::InitCallback() {
  if (!Facebook().IsInitialized()) return log::Warning("Failed to Initialize the Facebook SDK");
  SignInSilently();
}

void FacebookController::SignInSilently() {
  Facebook().ActivateApp();
  if (!Facebook().IsLoggedIn()) return;
  // The cloud copy is not compared here, so only an account compared before stays signed in.
  if (auto firebase = FirebaseServiceController::Instance()) {
    firebase->SignInWithFBToken(
        Facebook().AccessToken(),
        [](const std::string&) { FirebaseServiceController::Instance()->KeepRestoredSignIn(); }, {});
  }
}

// Showing the game again sets the time scale to 1, whatever it was before it was hidden.
void FacebookController::OnHideGame(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }

void FacebookController::LoginWithFaceBook() {
  Facebook().LogInWithReadPermissions(
      {"public_profile"},
      BoundTo(*this, [this](const FacebookLogin::Result& result) { AuthCallback(result); }));
}

void FacebookController::AuthCallback(const FacebookLogin::Result& result) {
  // The session decides, not the result, which is read only for its error text.
  if (!Facebook().IsLoggedIn()) {
    if (auto panel = LoginPanelController::Open()) panel->ShowFailReason(result.error);
    return;
  }
  // The panel is looked up when the failure arrives, so one closed in the meantime is left alone.
  const auto fail = [](const std::string& text) {
    if (auto panel = LoginPanelController::Open()) panel->ShowFailReason(text);
  };
  const auto firebase = FirebaseServiceController::Instance();
  firebase->SignInWithFBToken(
      Facebook().AccessToken(),
      [fail](const std::string&) {
        FirebaseServiceController::Instance()->SaveDataToDatabase(
            [](const std::string&, bool isNew) {
              if (auto panel = LoginPanelController::Open()) {
                isNew ? panel->ShowNewAccountState() : panel->ShowWelcomeBackState();
              }
            },
            fail);
      },
      fail);
}

void FacebookController::LogOutFacebook() {
  // Both sessions must end: with Facebook's still open, SignInSilently would try the cloud again
  // at the next launch.
  Facebook().LogOut();
  if (auto firebase = FirebaseServiceController::Instance()) firebase->SignOutAuth();
}

}  // namespace mg
