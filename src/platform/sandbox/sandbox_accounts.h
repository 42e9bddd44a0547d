// Stand-ins for the account services, with one test account. The sign-in providers remember across launches
// that the player signed in, but never a token; the cloud keeps one JSON file a record, under
// "sandbox/cloud/" in the data folder, or in the folder of the setting "sandbox.cloudFolder", which several
// data folders may share. The settings "sandbox.facebook", "sandbox.apple", "sandbox.cloudAuth" and
// "sandbox.cloudDatabase" make each fail or stay silent. The secure storage is a file of the data folder.
#pragma once

#include <optional>

#include "platform/accounts.h"
#include "platform/sandbox/sandbox.h"

namespace mg {

class SandboxFacebookLogin : public FacebookLogin {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override;
  void ActivateApp() override {}
  bool IsLoggedIn() const override { return !token_.empty(); }
  std::string AccessToken() const override { return token_; }
  void LogInWithReadPermissions(std::vector<std::string> permissions,
                                std::function<void(Result)> done) override;
  void LogOut() override;
  void Pump() override { answers_.Deliver(); }

 private:
  bool initialized_ = false;
  std::string token_;
  PendingAnswers answers_;
};

class SandboxAppleSignIn : public AppleSignIn {
 public:
  // The setting "sandbox.apple" set to "unsupported" takes it away.
  bool IsSupported() const override;
  void GetCredentialState(std::string userId, std::function<void(CredentialState)> done,
                          std::function<void(Error)> failed) override;
  void LoginWithAppleId(std::string hashedNonce, std::function<void(Credential)> done,
                        std::function<void(Error)> failed) override;
  void Pump() override { answers_.Deliver(); }

 private:
  PendingAnswers answers_;
};

class SandboxCloudAuth : public CloudAuth {
 public:
  void SignInWithCredential(Credential credential, std::function<void(Result)> done) override;
  std::optional<User> CurrentUser() const override { return user_; }
  void SignOut() override { user_.reset(); }
  void Pump() override { answers_.Deliver(); }

 private:
  std::optional<User> user_;
  PendingAnswers answers_;
};

class SandboxCloudDatabase : public CloudDatabase {
 public:
  void Get(std::string key, std::function<void(Read)> done) override;
  void Set(std::string key, std::string json) override;
  void Remove(std::string key, std::function<void(std::string)> done) override;
  void Pump() override { answers_.Deliver(); }

 private:
  PendingAnswers answers_;
};

// Keeps its entries in "sandbox/secure_storage.json" of the data folder, readable by its owner alone.
class SandboxSecureStorage : public SecureStorage {
 public:
  std::optional<std::string> Get(const std::string& key) const override;
  void Set(const std::string& key, std::string value) override;
};

}  // namespace mg
