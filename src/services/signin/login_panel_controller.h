// The sign-in panel, and the log-out and delete-account popups that share its controller. It moves from its
// first state to "ProcessingState" on a sign-in button, and ends in "FailState", "NewAccountState" or
// "WelcomeBackState"; from these two, claiming the welcome gift, going on or closing reloads the game
// through "Reset". The delete-account popup goes from its question to "ProcessingState", and to "FailState"
// when the deletion breaks.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mg {

class Animator;
class Label;
class StateMachine;

class LoginPanelController : public Component {
 public:
  static constexpr int kWelcomeGems = 30;

  Ref<Label> failMessage;
  Ref<StateMachine> stateMachine;
  Ref<Animator> animator;
  bool canInteract = true;
  // Set once the comparison with the cloud has ended well: whatever the player presses then, the game
  // reloads, since the café on screen may no longer be the one in the save.
  bool accountChanged = false;
  // False for the log-out and delete-account popups.
  bool isSignInPanel = false;

  // The sign-in panel that is open, or null.
  static LoginPanelController* Open();

  void OnClickFacebookLogin();
  void OnClickLoginApple();
  void OnClickClose();
  void OnClickClaim();
  void OnClickContinue();
  void OnClickLogOut();
  void OnBtnDeleteAccountClick();
  void ShowFailReason(const std::string& message);
  void ShowNewAccountState();
  void ShowWelcomeBackState();

 private:
  void ChangeState(std::string_view name);
  void Disappear();
  static void Reload(double seconds);
};

// The Apple button of the sign-in panel, which this platform does not offer.
class ActiveBtnLoginApple : public Component {
  void Start() override { node().SetActive(false); }
};

}  // namespace mg
