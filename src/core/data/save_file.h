// One of the two files that hold the save record: its JSON, scrambled with the key from the settings and
// always replaced whole.
#pragma once

#include <string>
#include <string_view>

#include "core/records/game_data.h"

namespace mg {

class SaveFile {
 public:
  constexpr explicit SaveFile(std::string_view name) : name_(name) {}

  static std::string Encode(const GameData& data);
  // Throws when the text is not a save made with this key.
  static GameData Decode(std::string rawText);

  std::string_view Name() const { return name_; }
  bool Exists() const;
  // Still scrambled. Empty when the file cannot be read.
  std::string ReadRaw() const;
  // A failure is logged and leaves the old file.
  bool Write(const GameData& data) const;
  // Keeps the file under another name, where nothing overwrites it.
  void SetAside() const;

 private:
  std::string_view name_;
};

inline constexpr SaveFile kSaveFile("data.dat");
inline constexpr SaveFile kBackUpFile("dataBackUp.dat");

}  // namespace mg
