// Signs the player in with Facebook, and then to the cloud with Facebook's token. At launch it signs in to
// the cloud silently when Facebook still knows the player.
#pragma once

#include "engine/scene/component.h"
#include "platform/accounts.h"

namespace mg {

class FacebookController : public Singleton<FacebookController> {
 public:
  bool IsLoggedIn() const;
  void InitCallback();
  void OnHideGame(bool isGameShown);
  // From the sign-in panel.
  void LoginWithFaceBook();
  void AuthCallback(const FacebookLogin::Result& result);
  void LogOutFacebook();

 private:
  void OnRegistration() override;
  void SignInSilently();
};

}  // namespace mg
