/*
 * Keeps no copy in memory: each Get and Set reads the JSON file anew.
 */
#include "platform/sandbox/sandbox_native_preferences.h"

#include "platform/sandbox/sandbox.h"

namespace mg {
namespace {

constexpr std::string_view kFile = "sandbox/native_prefs.json";

}  // namespace

std::optional<std::string> SandboxNativePreferences::Get(const std::string& key) const {
  const TextMap values = ReadTextMap(kFile);
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

void SandboxNativePreferences::Set(const std::string& key, std::string value) {
  // The whole map is written back, so the other keys must be read first or they would be lost.
  TextMap values = ReadTextMap(kFile);
  values[key] = std::move(value);
  WriteTextMap(kFile, values);
}

}  // namespace mg
