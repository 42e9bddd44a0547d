// The operating system's own preference store, which the game shares with the outside services: the consent
// form leaves its result there. The game reads it through NativePrefs.
#pragma once

#include <optional>
#include <string>

#include "engine/host/host.h"

namespace mg {

class NativePreferences : public IService {
 public:
  virtual std::optional<std::string> Get(const std::string& key) const = 0;
  virtual void Set(const std::string& key, std::string value) = 0;
};

}  // namespace mg
