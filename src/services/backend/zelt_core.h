// The game's backend client, which speaks JSON and lives for the whole run.
#pragma once

#include "services/backend/zelt_client.h"

namespace mg {

class ZeltCore : public ZeltClient {
 public:
  ~ZeltCore() override { StopSenders(); }

  // When there is none, this logs an error and makes a placeholder that never logs in.
  static ZeltCore& Instance();

  LoginInfo GetLoginInfo(const std::string& id) const override { return LoginInfo(id, LoginInfo::kAndroid); }
  const IZeltRequestResolver& GetRequestResolver() const override { return requestResolver; }
  const IZeltResponseResolver& GetResponseResolver() const override { return responseResolver; }

 private:
  void Awake() override;

  static inline Ref<ZeltCore> instance;

  ZeltRequestResolver requestResolver;
  JsonResonseResolver responseResolver;
  bool isDecoy = false;
};

// The client as the settings "appId" and "backend" describe it.
ZeltCore& BuildZeltCore(Node& parent);

}  // namespace mg
