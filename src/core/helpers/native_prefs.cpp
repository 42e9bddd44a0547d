/*
 * Looks the key up in the store if the host has one, logs the result, and builds the integer form
 * on the text form.
 */
#include "core/helpers/native_prefs.h"

#include "core/records/number_text.h"
#include "engine/base/log.h"
#include "platform/native_preferences.h"

namespace mg::NativePrefs {

std::string GetString(const std::string& key, const std::string& valueDefault) {
  const auto* store = Host::Current().Find<NativePreferences>();
  if (!store) {
    log::Info("remainMemory nullllll");
    return valueDefault;
  }
  std::string value = valueDefault;
  // The value already holds the default, so a failing Get leaves that in place.
  log::Guarded("NativePrefs", [&] { value = store->Get(key).value_or(valueDefault); });
  log::Info("SharePref {} : {}", key, value);
  return value;
}

int GetInt(const std::string& key, int valueDefault) {
  // Text that does not parse also gives the default.
  return TryParseInt(GetString(key, std::to_string(valueDefault))).value_or(valueDefault);
}

}  // namespace mg::NativePrefs
