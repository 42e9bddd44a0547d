// Stopwatches by key that run on game time and keep their seconds in a small JSON file between launches.
// The backend client loads, pauses and saves the three that the game has.
#pragma once

#include <map>
#include <string>

namespace mg {

enum class ZeltDurationMode {
  MultipleKey = 1,  // keys run side by side
  SingleKey = 2,    // starting a key clears all others
};

// The key is an int or a std::string.
template <class T>
class ZeltDuration {
 public:
  ZeltDuration(std::string fileName, ZeltDurationMode mode) : dataPath(std::move(fileName)), mode(mode) {}

  void OnLoadGame() { LoadDataFromFile(); }
  // Every loaded key runs from now on. A damaged file changes nothing.
  void LoadDataFromFile();
  void InitStartTime();
  void ClearAll();
  // From 0, also for a key that holds time.
  void Start(const T& key);
  // Whole seconds; halves go to the even neighbour.
  int GetDuration(const T& key) const;
  void RemoveKey(const T& key);
  void SaveData() const;
  // Stops every key and saves.
  void SaveAllData();
  void OnPause(bool paused) { paused ? SaveAllData() : InitStartTime(); }
  void OnQuit() { SaveAllData(); }

 private:
  std::string dataPath;         // in the data folder
  std::map<T, float> duration;  // the stored seconds of every known key
  std::map<T, double> dictStartTime;
  ZeltDurationMode mode;
};

// The time played since the last login to the backend.
class ZeltTimePlay : public ZeltDuration<std::string> {
 public:
  static constexpr char key[] = "time_play";

  ZeltTimePlay() : ZeltDuration("zelt_time_play.dat", ZeltDurationMode::SingleKey) {}
  static ZeltTimePlay& GetInstance();

  using ZeltDuration::GetDuration;
  using ZeltDuration::Start;
  static void Start() { GetInstance().Start(key); }
  static int GetDuration() { return GetInstance().GetDuration(key); }
  static void Restart();
};

class ZeltLevelDuration : public ZeltDuration<int> {
 public:
  ZeltLevelDuration() : ZeltDuration("zelt_level_duration.dat", ZeltDurationMode::SingleKey) {}
  static ZeltLevelDuration& GetInstance();
};

class ZeltTaskQuestDuration : public ZeltDuration<std::string> {
 public:
  ZeltTaskQuestDuration() : ZeltDuration("zelt_task_duration.dat", ZeltDurationMode::MultipleKey) {}
  static ZeltTaskQuestDuration& GetInstance();
};

}  // namespace mg
