// Opens an address outside the game, in the browser, the store or the mail program.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/host/host.h"

namespace mg {

class IUrlOpener : public IService {
 public:
  // Addresses also come from servers, so anything but a web, store or mail address is refused.
  bool Open(std::string_view url) {
    if (std::ranges::any_of(kSchemes, [url](std::string_view scheme) { return HasScheme(url, scheme); })) {
      return Launch(std::string(url));
    }
    log::Warning("Refused to open an address that is not a web, store or mail address");
    return false;
  }

 protected:
  virtual bool Launch(const std::string& url) = 0;

 private:
  static constexpr std::array<std::string_view, 5> kSchemes{"https://", "http://", "market://",
                                                            "itms-apps://", "mailto:"};

  static bool HasScheme(std::string_view url, std::string_view scheme) {
    return std::ranges::equal(url.substr(0, scheme.size()), scheme,
                              [](unsigned char given, char wanted) { return std::tolower(given) == wanted; });
  }
};

inline bool OpenUrl(std::string_view url) { return Service<IUrlOpener>().Open(url); }

}  // namespace mg
