// Stored preferences: integers, floats and texts by key. A key holds one value of one type; asking for
// another type gives the fallback. Changes reach the disk by themselves within a second, and at pause and
// quit.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace mg {

class DataFolder;

class Prefs {
 public:
  // A damaged file is set aside, and the preferences start empty.
  explicit Prefs(DataFolder& folder);
  ~Prefs();

  static int GetInt(std::string_view key, int fallback = 0);
  // The file is outside input: a stored integer beyond what the game makes is warned of, held within
  // [lowest, highest] and stored so.
  static int GetIntWithin(std::string_view key, int lowest, int highest, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes now, if anything has changed.
  static void Save();

  // Once a frame.
  void Pump();

 private:
  using Value = std::variant<int, float, std::string>;

  static Prefs& Current();
  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);
  void Flush();

  DataFolder& folder_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
  int framesUnsaved_ = 0;
};

}  // namespace mg
