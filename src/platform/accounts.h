// The outside account services: the sign-in providers (Facebook, and Apple where the platform has it), the
// authentication service that turns a provider's token into an account of the game's cloud, the cloud
// database that keeps one record per account, and the store for credentials. Answers come on the game thread,
// after the call has returned, or never.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/host.h"

namespace mg {

class FacebookLogin : public IService {
 public:
  struct Result {
    std::string error;  // empty unless the login broke
    bool cancelled = false;
  };

  virtual bool IsInitialized() const = 0;
  // `onHideGame` is told whether the game is shown again after the provider's own screen.
  virtual void Init(std::function<void()> onInitComplete,
                    std::function<void(bool isGameShown)> onHideGame) = 0;
  virtual void ActivateApp() = 0;
  virtual bool IsLoggedIn() const = 0;
  // The current access token; empty while logged out.
  virtual std::string AccessToken() const = 0;
  virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                        std::function<void(Result)> done) = 0;
  virtual void LogOut() = 0;
};

class AppleSignIn : public IService {
 public:
  enum class CredentialState { Revoked, Authorized, NotFound };
  struct Error {
    std::string code;  // the name of the authorization error
    std::string message;
  };
  struct Credential {
    std::string userId;
    std::string identityToken, authorizationCode;  // UTF-8 bytes
  };

  virtual bool IsSupported() const = 0;
  virtual void GetCredentialState(std::string userId, std::function<void(CredentialState)> done,
                                  std::function<void(Error)> failed) = 0;
  // Asks for the full name and the e-mail address.
  virtual void LoginWithAppleId(std::string hashedNonce, std::function<void(Credential)> done,
                                std::function<void(Error)> failed) = 0;
};

class CloudAuth : public IService {
 public:
  struct User {
    std::string id, displayName;
  };
  struct Credential {
    std::string provider;  // "facebook.com" or "apple.com"
    std::string token, rawNonce, accessToken;
  };
  struct Result {
    bool cancelled = false;
    std::string error;  // empty unless it broke
    User user;
  };

  virtual void SignInWithCredential(Credential credential, std::function<void(Result)> done) = 0;
  virtual std::optional<User> CurrentUser() const = 0;
  virtual void SignOut() = 0;
};

class CloudDatabase : public IService {
 public:
  struct Read {
    std::string error;  // empty unless it broke
    std::optional<std::string> value;
  };

  // `key` is a user's id: one record each.
  virtual void Get(std::string key, std::function<void(Read)> done) = 0;
  virtual void Set(std::string key, std::string json) = 0;
  virtual void Remove(std::string key, std::function<void(std::string error)> done) = 0;
};

// Secrets such as sign-in tokens, kept across launches where only the player can read them.
class SecureStorage : public IService {
 public:
  virtual std::optional<std::string> Get(const std::string& key) const = 0;
  virtual void Set(const std::string& key, std::string value) = 0;
};

}  // namespace mg
