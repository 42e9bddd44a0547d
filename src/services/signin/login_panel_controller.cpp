/*
 * Turns button presses and sign-in outcomes into states of the panel, and follows a changed
 * account with a reload. The Apple and Facebook controllers reach the panel through Open when
 * their answers arrive. Claim, continue and close share canInteract as a latch: whichever takes it
 * first starts the reload, and the others start no second one.
 */
#include "services/signin/login_panel_controller.h"

#include "core/audio/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/anim/animator.h"
#include "engine/base/signal.h"
#include "engine/scene/stage.h"
#include "engine/scene/state_machine.h"
#include "engine/text/label.h"
#include "services/firebase/firebase_service_controller.h"
#include "services/signin/account_transaction_controller.h"
#include "services/signin/apple_sign_in_controller.h"
#include "services/signin/facebook_controller.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/theme/theme.h"

namespace mg {

LoginPanelController* LoginPanelController::Open() {
  for (LoginPanelController* panel : FindObjects<LoginPanelController>()) {
    // The log-out and delete-account popups have this component too, so without the test a sign-in
    // outcome could land on one of them.
    if (panel->isSignInPanel) return panel;
  }
  return nullptr;
}

void LoginPanelController::ChangeState(std::string_view name) {
  // The log-out popup is built without a state machine.
  if (stateMachine) stateMachine->ChangeState(name);
}

void LoginPanelController::Disappear() {
  if (animator) animator->Play("Disappear");
}

// Not the panel's own wait, which its close would end.
void LoginPanelController::Reload(double seconds) {
  Data().After(RealSeconds(seconds),
               [] { SceneController::Instance()->LoadScene(scene::kReset, true, false); });
}

void LoginPanelController::OnClickFacebookLogin() {
  // The state changes before the login starts, so a failure reported at once is not covered by
  // "ProcessingState".
  ChangeState("ProcessingState");
  FacebookController::Instance()->LoginWithFaceBook();
}

void LoginPanelController::OnClickLoginApple() {
  ChangeState("ProcessingState");
  if (auto* apple = FindObject<AppleSignInController>()) apple->PerformLoginWithAppleIdAndFirebase();
}

void LoginPanelController::OnClickClose() {
  // Before a successful sign-in the test stops at accountChanged and leaves the latch alone. After
  // a claim the latch is already taken, so closing does not reload ahead of the 0.75 seconds.
  if (accountChanged && std::exchange(canInteract, false)) Reload(0);
  if (animator) {
    Disappear();
    node().Destroy();
  } else {
    // The node is passed as a parameter, not captured: the lambda object is gone by the time the
    // coroutine resumes, but its parameters live on in the coroutine's frame.
    StartTask([](Node& panel) -> Routine {
      co_await RealSeconds(0.1);
      panel.Destroy();
    }(node()));
  }
}

void LoginPanelController::OnClickClaim() {
  // A second press finds the latch false and returns, so the 30 gems are paid once per panel.
  if (!std::exchange(canInteract, false)) return;
  Data().AddGem(kWelcomeGems);
  FirebaseServiceController::Instance()->LogEarn("gem", kWelcomeGems, "gem_earn_login");
  if (auto bar = TopBarController::Instance()) bar->SpawnEarnRubyEffect(node().WorldPosition(), kWelcomeGems);
  Disappear();
  // The save follows AddGem so that it includes the gift, and is asked for before the reload is
  // scheduled.
  Data().SaveData(false);
  Reload(0.75);
}

void LoginPanelController::OnClickContinue() {
  if (!std::exchange(canInteract, false)) return;
  Disappear();
  Reload(0.5);
}

void LoginPanelController::OnClickLogOut() {
  AccountTransactionController::Instance()->LogOut();
  Reload(0.05);
}

void LoginPanelController::OnBtnDeleteAccountClick() {
  ChangeState("ProcessingState");
  // The answer may come after the popup was closed.
  FirebaseServiceController::Instance()->DeleteAccount(
      BoundTo(*this, [this](const std::string& why) { ShowFailReason(why); }));
}

void LoginPanelController::ShowFailReason(const std::string& message) {
  ChangeState("FailState");
  if (failMessage) failMessage->SetText(message);
  PlaySfx("sfx_error");
}

void LoginPanelController::ShowNewAccountState() {
  accountChanged = true;
  ChangeState("NewAccountState");
  PlaySfx("sfx_happy");
}

void LoginPanelController::ShowWelcomeBackState() {
  accountChanged = true;
  ChangeState("WelcomeBackState");
  PlaySfx("sfx_happy");
}

}  // namespace mg
