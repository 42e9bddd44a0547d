// Signs the player in with Apple and then to the cloud, with a nonce of its own, and restores an earlier
// Apple sign-in at launch. It lives for the whole run.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "platform/accounts.h"

namespace mg {

class AppleSignInController : public Component {
 public:
  static constexpr char AppleUserIdKey[] = "AppleUserId";
  static constexpr char kLoginApple[] = "LoginApple";
  static constexpr int kNonceLength = 32;

  void AttemptQuickLogin();
  void PerformLoginWithAppleIdAndFirebase();
  // Without a credential, the tokens of the last full login.
  void PerformFirebaseAuthentication(const std::optional<AppleSignIn::Credential>& credential,
                                     const std::string& rawNonce, bool ignoreCheckData);

 private:
  void Start() override;
  static void ShowFailure(const std::string& message);
};

}  // namespace mg
