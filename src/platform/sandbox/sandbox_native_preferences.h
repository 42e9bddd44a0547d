// The shared preference store as a JSON object of texts in "sandbox/native_prefs.json".
#pragma once

#include "platform/native_preferences.h"

namespace mg {

class SandboxNativePreferences : public NativePreferences {
 public:
  std::optional<std::string> Get(const std::string& key) const override;
  void Set(const std::string& key, std::string value) override;
};

}  // namespace mg
