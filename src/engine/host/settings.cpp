/*
 * Flattens nested JSON into one map with dotted keys, from which the typed getters read. Each
 * overlay goes over the values already there, so the order of the calls decides which one wins.
 * Both ways need a running host.
 */
#include "engine/host/settings.h"

#include <algorithm>
#include <climits>

#include "engine/data/json_value.h"
#include "engine/host/host.h"

namespace mg {

template <class T>
T Settings::Get(std::string_view key, T fallback) {
  const auto& values = Host::Current().settings_->values_;
  const auto found = values.find(key);
  // A value of another type counts as missing and gives the fallback.
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}
bool Settings::GetBool(std::string_view key, bool fallback) { return Get(key, fallback); }
double Settings::GetNumber(std::string_view key, double fallback) { return Get(key, fallback); }
int Settings::GetInt(std::string_view key, int fallback) {
  // Held within the limits before the cast, which is undefined for a double beyond int: 3e9 gives
  // 2147483647. Fractions are cut, so 2.9 gives 2.
  return static_cast<int>(std::clamp<double>(GetNumber(key, fallback), INT_MIN, INT_MAX));
}

void Settings::Overlay(std::string_view json) {
  Host::Current().settings_->Merge("", JsonDocument(json).Root());
}

// {"audio": {"volume": 0.5}} is stored as "audio.volume" with 0.5.
void Settings::Merge(const std::string& prefix, const JsonValue& object) {
  object.ForEachMember([&](const std::string& name, JsonValue value) {
    const std::string key = prefix + name;
    switch (value.GetKind()) {
      case JsonValue::Kind::Null:
        // Null leaves the value of an earlier overlay in place.
        return;
      case JsonValue::Kind::Bool:
        return Set(key, value.Bool());
      case JsonValue::Kind::Number:
        return Set(key, value.Number());
      case JsonValue::Kind::Object:
        return Merge(key + ".", value);
      default:
        return Set(key, value.String());
    }
  });
}

void Settings::Set(const std::string& key, Value value) {
  // The first value of a key fixes its type: try_emplace stores a new key and leaves an existing
  // one, whose type the new value must then match.
  Value& stored = values_.try_emplace(key, value).first->second;
  if (stored.index() != value.index()) throw JsonError("\"" + key + "\" has a value of the wrong type");
  stored = std::move(value);
}

}  // namespace mg
