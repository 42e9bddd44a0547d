/*
 * Fills tracking records with facts about the device and player as they are constructed, so a
 * record shows the state of that moment.
 */
#include "services/api/tracking.h"

#include <strings.h>

#include "engine/host/host.h"
#include "monetization/ads/player_classify_controller.h"

namespace mg {

int PlatformNumber() { return strcasecmp(Host::Current().Device().platform.c_str(), "android") == 0 ? 1 : 2; }

DeviceInfoTracking::DeviceInfoTracking()
    : deviceId(Host::Current().Device().id),
      os(std::to_string(PlatformNumber())),
      version(Host::Current().Device().version),
      deviceName(Host::Current().Device().model) {
  // Without a controller the class stays at its default, "0".
  if (auto classes = PlayerClassifyController::Instance()) {
    iapType = std::to_string(classes->GetPlayerClassifyLevel());
  }
}

// The test reads this->value because the parameter has been moved from; value is declared before
// numstr, so it is already set.
InAppTracking::InAppTracking(std::string name, std::string value, std::string num, std::string price)
    : name(std::move(name)),
      value(std::move(value)),
      num(std::move(num)),
      numstr(this->value == "iapsuccess" ? std::move(price) : "0") {}

}  // namespace mg
