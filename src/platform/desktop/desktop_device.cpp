/*
 * Gathers what uname and SDL report into one DeviceInfo, with a model such as "Desktop x86_64". If
 * uname fails or no language is found, the fields concerned keep their defaults.
 */
#include "platform/desktop/desktop_device.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include "platform/desktop/sdl.h"

namespace mg {

DeviceInfo DescribeDesktop() {
  DeviceInfo device;
  if (utsname system{}; uname(&system) == 0) {
    device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    device.model = fmt::format("Desktop {}", system.machine);
  }
  if (const Owned<SDL_Locale, SDL_free> locale(SDL_GetPreferredLocales()); locale && locale->language) {
    device.language = locale->language;
    device.country = locale->country ? locale->country : "";
  }
  device.memoryMegabytes = SDL_GetSystemRAM();
  return device;
}

}  // namespace mg
