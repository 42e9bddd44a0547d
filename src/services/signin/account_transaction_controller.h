// The game's one question about accounts: is the player signed in, and with Facebook? It also logs out.
#pragma once

#include "engine/scene/component.h"

namespace mg {

class AccountTransactionController : public Singleton<AccountTransactionController> {
 public:
  // Signed in to the cloud, by any provider.
  bool IsLoggedIn() const;
  // Signed in to the cloud through Facebook.
  bool IsLoggedInFB() const;
  // Then reloads the game through "Reset".
  void LogOut();
  // Opens the sign-in panel, when nobody is signed in.
  void SpawnLoginPanel();
};

}  // namespace mg
