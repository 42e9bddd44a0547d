/*
 * Keeps two maps for each stopwatch: the seconds stored so far and, for running keys, the moment
 * they started. GetDuration adds the two without changing either. SaveAllData folds the running
 * time into the stored seconds and writes the file, and InitStartTime sets every known key running
 * again, so a pause is the first and a resume the second. The file is one JSON object from key to
 * seconds.
 */
#include "services/durations/zelt_duration.h"

#include <fmt/format.h>

#include <cmath>

#include "core/records/number_text.h"
#include "engine/data/record.h"
#include "engine/host/host.h"
#include "engine/scene/stage.h"

namespace mg {
namespace {

// Throws when the text is not an object of keys and numbers.
template <class T>
std::map<T, float> ParseSeconds(std::string_view text) {
  std::map<T, float> seconds;
  JsonDocument(text).Root().ForEachMember([&](const std::string& name, JsonValue value) {
    if constexpr (std::is_same_v<T, int>) {
      // JSON names are text, so a level's number is parsed back from its name.
      ReadJson(value, seconds[ParseInt(name)]);
    } else {
      ReadJson(value, seconds[name]);
    }
  });
  return seconds;
}

}  // namespace

template <class T>
void ZeltDuration<T>::LoadDataFromFile() {
  const std::string text = Host::Current().Data().Read(dataPath).value_or("");
  if (text.empty()) return;
  try {
    // Assigned after the whole text is parsed, so an error halfway leaves the old values alone.
    duration = ParseSeconds<T>(text);
    InitStartTime();
  } catch (const std::exception& error) {
    log::Error("ZeltDuration GetDataFromFile: {}", error.what());
  }
}

template <class T>
void ZeltDuration<T>::InitStartTime() {
  for (const auto& [key, seconds] : duration) dictStartTime[key] = Time::Now();
}

template <class T>
void ZeltDuration<T>::ClearAll() {
  duration.clear();
  dictStartTime.clear();
}

template <class T>
void ZeltDuration<T>::Start(const T& key) {
  // Clears the given key as well, which the next two lines put back.
  if (mode == ZeltDurationMode::SingleKey) ClearAll();
  duration[key] = 0;
  dictStartTime[key] = Time::Now();
}

template <class T>
int ZeltDuration<T>::GetDuration(const T& key) const {
  const auto stored = duration.find(key);
  if (stored == duration.end()) return 0;
  const auto started = dictStartTime.find(key);
  // A key without a start time is stopped and counts its stored seconds alone.
  const double running = started == dictStartTime.end() ? 0 : Time::Now() - started->second;
  // For example, 12.4 stored and 3.2 running make 15.6, which gives 16.
  return SaturatedInt(std::nearbyint(stored->second + static_cast<float>(running)));
}

template <class T>
void ZeltDuration<T>::RemoveKey(const T& key) {
  duration.erase(key);
  dictStartTime.erase(key);
}

// Writes the stored seconds as they are. The time of running keys is included once SaveAllData has
// folded it in.
template <class T>
void ZeltDuration<T>::SaveData() const {
  std::map<std::string, float> byName;
  for (const auto& [key, seconds] : duration) byName[fmt::to_string(key)] = seconds;
  Host::Current().Data().Write(dataPath, ToJson(byName));
}

template <class T>
void ZeltDuration<T>::SaveAllData() {
  // Must come before the start times are cleared, as GetDuration needs them. It stores whole
  // seconds, so 15.6 is kept as 16.
  for (auto& [key, seconds] : duration) seconds = static_cast<float>(GetDuration(key));
  dictStartTime.clear();
  SaveData();
}

// The members are defined in this file, so the two key types in use must be instantiated here for
// other files to link.
template class ZeltDuration<int>;
template class ZeltDuration<std::string>;

ZeltTimePlay& ZeltTimePlay::GetInstance() { return Stage::Current().Shared<ZeltTimePlay>(); }

void ZeltTimePlay::Restart() {
  GetInstance().RemoveKey(key);
  Start();
}

ZeltLevelDuration& ZeltLevelDuration::GetInstance() { return Stage::Current().Shared<ZeltLevelDuration>(); }

ZeltTaskQuestDuration& ZeltTaskQuestDuration::GetInstance() {
  return Stage::Current().Shared<ZeltTaskQuestDuration>();
}

}  // namespace mg
