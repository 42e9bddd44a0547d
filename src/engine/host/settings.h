// The installation's settings: hosts, keys and switches from assets/settings.json, under an optional overlay.
// A member of a nested object is named with dots ("backend.host"). A key that is not set gives the fallback.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace mg {

class JsonValue;

class Settings {
 public:
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static bool GetBool(std::string_view key, bool fallback = false);
  static int GetInt(std::string_view key, int fallback = 0);
  static double GetNumber(std::string_view key, double fallback = 0);

  // Lays a JSON object over the settings. Throws JsonError when it is malformed or changes a setting's type.
  static void Overlay(std::string_view json);

 private:
  using Value = std::variant<bool, double, std::string>;

  template <class T>
  static T Get(std::string_view key, T fallback);
  void Merge(const std::string& prefix, const JsonValue& object);
  void Set(const std::string& key, Value value);

  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace mg
