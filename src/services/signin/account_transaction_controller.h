// The game's one question about accounts: is the player signed in, and with Facebook? It also logs out.
#pragma once

#include "engine/scene/component.h"

namespace mg {

class AccountTransactionController : public Singleton<AccountTransactionController> {
 public:
  // Signed in to the cloud, by any provider, with the account's cloud copy compared with the local game in
  // this run or an earlier one. Until then nothing is uploaded and the settings offer the sign-in.
  bool IsLoggedIn() const;
  // Signed in to the cloud through Facebook.
  bool IsLoggedInFB() const;
  // Then reloads the game through "Reset".
  void LogOut();
  // Opens the sign-in panel, when nobody is signed in.
  void SpawnLoginPanel();
};

}  // namespace mg
