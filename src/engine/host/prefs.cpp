/*
 * Keeps preferences in one map in memory and writes all of them to one JSON file when something
 * has changed. The static functions reach the running host's instance through Current, so they
 * need a running game. Setters only mark a change; Pump, Save or the destructor brings it to the
 * disk through Flush.
 */
#include "engine/host/prefs.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/data/record.h"
#include "engine/host/host.h"

namespace mg {
namespace {

constexpr std::string_view kFile = "prefs.json";
// Changes come in bursts; waiting a little makes one write of them.
constexpr int kFramesBeforeSaving = 20;

// One map for each type, so that a float that happens to be whole, such as 1, comes back as a
// float and not as an int.
struct PrefsFile {
  std::map<std::string, int> ints;
  std::map<std::string, float> floats;
  std::map<std::string, std::string> strings;
  RECORD(ints, floats, strings)
};

}  // namespace

Prefs::Prefs(DataFolder& folder) : folder_(folder) {
  if (!folder.Exists(kFile)) return;
  try {
    // The whole file is parsed before any value is taken over, so a damaged one leaves the map
    // empty.
    const auto file = FromJson<PrefsFile>(folder.Read(kFile).value_or(""));
    // insert keeps an existing entry: a key found under several types stays an int before a float,
    // and a float before a text.
    values_.insert(file.ints.begin(), file.ints.end());
    values_.insert(file.floats.begin(), file.floats.end());
    values_.insert(file.strings.begin(), file.strings.end());
  } catch (const JsonError& error) {
    log::Warning("Setting aside the damaged {}: {}", kFile, error.what());
    folder.SetAside(kFile);
  }
}

// Writes through `folder_`, which must therefore outlive this object; the host declares its data
// folder before its preferences.
Prefs::~Prefs() { Flush(); }

Prefs& Prefs::Current() { return *Host::Current().prefs_; }

template <class T>
T Prefs::Get(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  // get_if gives null for a value of another type, which then counts as missing.
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Prefs::Set(std::string_view key, Value value) {
  // Storing an equal value causes no write. The comparison includes the type, so the float 1
  // replaces the int 1.
  if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
  values_[std::string(key)] = std::move(value);
  changed_ = true;
}

int Prefs::GetInt(std::string_view key, int fallback) { return Current().Get(key, fallback); }

// With limits 0 and 5, a stored 9 gives 5 and 5 is stored, so the warning does not return at the
// next call. A fallback outside the limits is treated alike. `lowest` must not exceed `highest`.
int Prefs::GetIntWithin(std::string_view key, int lowest, int highest, int fallback) {
  const int stored = GetInt(key, fallback);
  const int held = std::clamp(stored, lowest, highest);
  if (held != stored) {
    log::Warning("The preference {} holds {}, beyond what the game makes; it is held to {}", key, stored,
                 held);
    SetInt(key, held);
  }
  return held;
}
float Prefs::GetFloat(std::string_view key, float fallback) { return Current().Get(key, fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Current().Get(key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) { Current().Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Current().Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) {
  Current().Set(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) { return Current().values_.contains(key); }

void Prefs::DeleteKey(std::string_view key) {
  if (Current().values_.erase(std::string(key)) > 0) Current().changed_ = true;
}

void Prefs::DeleteAll() {
  Current().values_.clear();
  Current().changed_ = true;
}

void Prefs::Save() { Current().Flush(); }

void Prefs::Pump() {
  // After a failed write the count runs on, so a full disk is tried again at the next Save, not every frame.
  if (changed_ && ++framesUnsaved_ == kFramesBeforeSaving) Flush();
}

void Prefs::Flush() {
  if (!changed_) return;
  PrefsFile file;
  for (const auto& [key, value] : values_) {
    if (const auto* integer = std::get_if<int>(&value)) file.ints[key] = *integer;
    if (const auto* real = std::get_if<float>(&value)) file.floats[key] = *real;
    if (const auto* text = std::get_if<std::string>(&value)) file.strings[key] = *text;
  }
  // After a failed write `changed_` stays true, so the next Save or the destructor tries again.
  if (!folder_.Write(kFile, ToJson(file))) return;
  changed_ = false;
  framesUnsaved_ = 0;
}

}  // namespace mg
