/*
 * Two paths meet in PerformFirebaseAuthentication: the full login brings a fresh credential, and
 * the quick login at Start brings none and uses the stored tokens. The flag ignoreCheckData tells
 * the callback which path it is on. The quick login ends in KeepRestoredSignIn, while the full
 * login goes on to SaveDataToDatabase and sets the "LoginApple" mark once that has succeeded.
 * Start looks for this mark at the next launch. Failures are shown on the open sign-in panel.
 */
#include "services/signin/apple_sign_in_controller.h"

#include "core/data/data_controller.h"
#include "core/helpers/utils.h"
#include "engine/base/log.h"
#include "engine/base/signal.h"
#include "engine/host/prefs.h"
#include "services/firebase/firebase_service_controller.h"
#include "services/signin/login_panel_controller.h"

namespace mg {
namespace {

// The same two names are used in the secure store and in the preferences, so changing one would
// lose the tokens already stored under it.
constexpr char kTokenKey[] = "AppleUserIdKeyToken";
constexpr char kCodeKey[] = "AppleUserIdKeyauthorizationCode";

AppleSignIn& Apple() { return Service<AppleSignIn>(); }

// The secure store, and what an older version kept in the preferences.
std::string StoredSecret(const char* key) {
  // The secure store wins; the preferences are read only when it has no entry for the key.
  if (auto secret = Service<SecureStorage>().Get(key)) return *secret;
  return Prefs::GetString(key);
}

}  // namespace

void AppleSignInController::Start() {
  if (Apple().IsSupported() && Prefs::HasKey(kLoginApple) && Prefs::GetInt(kLoginApple) == 1)
    AttemptQuickLogin();
}

void AppleSignInController::ShowFailure(const std::string& message) {
  // The panel is looked up at the moment of failure, because it may have been closed while the
  // sign-in was running. With no panel open, the message is dropped.
  if (auto* panel = LoginPanelController::Open()) panel->ShowFailReason(message);
}

void AppleSignInController::AttemptQuickLogin() {
  const std::string rawNonce = Utils::GenerateRandomString(kNonceLength);
  const std::string userId = Prefs::GetString(AppleUserIdKey);
  // Apple is asked about the stored user id before the cloud is. Revoked and NotFound start the
  // full login, while any other state goes on with the stored tokens.
  Apple().GetCredentialState(userId,
                             BoundTo(*this,
                                     [this, rawNonce, userId](AppleSignIn::CredentialState state) {
                                       using State = AppleSignIn::CredentialState;
                                       if (state == State::Revoked) {
                                         log::Info("User ID was revoked. Go to login screen.");
                                         return PerformLoginWithAppleIdAndFirebase();
                                       }
                                       if (state == State::NotFound) {
                                         log::Info("User ID was not found. Go to login screen");
                                         return PerformLoginWithAppleIdAndFirebase();
                                       }
                                       log::Info("{}", userId);
                                       PerformFirebaseAuthentication(std::nullopt, rawNonce, true);
                                     }),
                             BoundTo(*this, [](const AppleSignIn::Error& error) {
                               log::Warning("Quick Login Failed {} {}", error.code, error.message);
                               ShowFailure(error.message);
                               Data().LoadData(true);
                             }));
}

void AppleSignInController::PerformLoginWithAppleIdAndFirebase() {
  const std::string rawNonce = Utils::GenerateRandomString(kNonceLength);
  // Apple gets the SHA-256 hash of the nonce and the cloud sign-in later gets the raw string, so
  // that the token can be matched to this request. Both must come from the same rawNonce, which is
  // why the callback captures it.
  Apple().LoginWithAppleId(
      Utils::GenerateSHA256NonceFromRawNonce(rawNonce),
      BoundTo(*this,
              [this, rawNonce](const AppleSignIn::Credential& credential) {
                // AttemptQuickLogin asks for the credential state of this id at a later launch.
                Prefs::SetString(AppleUserIdKey, credential.userId);
                PerformFirebaseAuthentication(credential, rawNonce, false);
              }),
      BoundTo(*this, [](const AppleSignIn::Error& error) { ShowFailure(error.message); }));
}

void AppleSignInController::PerformFirebaseAuthentication(
    const std::optional<AppleSignIn::Credential>& credential, const std::string& rawNonce,
    bool ignoreCheckData) {
  std::string token, code;
  // Fresh tokens are stored before the cloud sign-in is tried, so they replace the earlier ones
  // even when that sign-in fails.
  if (credential) {
    token = credential->identityToken;
    code = credential->authorizationCode;
    Service<SecureStorage>().Set(kTokenKey, token);
    Service<SecureStorage>().Set(kCodeKey, code);
  } else {
    token = StoredSecret(kTokenKey);
    code = StoredSecret(kCodeKey);
  }
  const auto firebase = FirebaseServiceController::Instance();
  if (!firebase || !firebase->auth)
    return ShowFailure("SignInWithCredentialAsync encountered an error: FirebaseAuth is not found");
  // Writes out the user id that a full login has just set, before the wait for the cloud begins.
  Prefs::Save();
  firebase->auth->SignInWithCredential(
      {.provider = "apple.com", .token = token, .rawNonce = rawNonce, .accessToken = code},
      BoundTo(*this, [ignoreCheckData](const CloudAuth::Result& result) {
        // The quick login restores the session of an account compared before, and no other.
        if (ignoreCheckData) return FirebaseServiceController::Instance()->KeepRestoredSignIn();
        // A failed sign-in is told as such, and leaves the mark of an Apple player unset.
        if (result.cancelled || !result.error.empty()) {
          // An error text wins over the cancelled flag; the fixed sentence is for a cancellation
          // without a text.
          return ShowFailure(result.error.empty() ? "SignInWithCredentialAsync was canceled." : result.error);
        }
        // The mark is set before the panel is looked up, so closing the panel during the
        // comparison does not lose it. When the comparison fails, ShowFailure runs and the mark is
        // not set.
        FirebaseServiceController::Instance()->SaveDataToDatabase(
            [](const std::string&, bool isNew) {
              // Only a compared account is taken up again at the next launch.
              Prefs::SetInt(kLoginApple, 1);
              Prefs::Save();
              if (auto* panel = LoginPanelController::Open()) {
                isNew ? panel->ShowNewAccountState() : panel->ShowWelcomeBackState();
              }
            },
            ShowFailure);
      }));
}

}  // namespace mg
