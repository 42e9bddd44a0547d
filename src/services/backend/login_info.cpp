/*
 * Gathers the device's facts for a login, leaving the bundle id empty on the web.
 */
#include "services/backend/login_info.h"

#include "engine/host/host.h"
#include "engine/host/settings.h"

namespace mg {

LoginInfo::LoginInfo(std::string appId, int os)
    : appId(std::move(appId)),
      deviceId(Host::Current().Device().id),
      version(Host::Current().Device().version),
      os(os),
      pkName(os == kWeb ? "" : Settings::GetString("bundleId")) {}

int LoginInfo::GetOS() {
  const std::string& platform = Host::Current().Device().platform;
  // The match is exact, case included; any name but these two counts as Android.
  if (platform == "iOS") return kIos;
  return platform == "Web" ? kWeb : kAndroid;
}

}  // namespace mg
