// The player's texts by key, from assets/text/<language code>.json. A text that the current language lacks
// is shown in English, and failing that as its key.
#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

class Localization {
 public:
  // The language last chosen; at first the system's, if the game speaks it.
  static const std::string& Language();
  // Remembered between launches. A code that has no file is ignored.
  static void SetLanguage(std::string_view code);
  // The codes that have a file, English first.
  static std::vector<std::string> Languages();
  // Grows with each change of language, which tells a label to fetch its text again.
  static int Revision();

  // Null when neither the current language nor English has the key.
  static const std::string* Find(std::string_view key);

  Localization();

 private:
  using Table = std::map<std::string, std::string, std::less<>>;

  static Localization& Current();
  const Table& TableOf(const std::string& code);

  std::string language_;
  std::map<std::string, Table> tables_;
  int revision_ = 0;
};

// Replaces {0}, {1} and so on. Any other brace stays as it is.
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values);
inline std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
  return FillPlaceholders(pattern, std::vector<std::string>(values));
}

// A missing key is logged as an error, once.
std::string Loc(std::string_view key);
// For keys that may well be missing.
std::string LocOr(std::string_view key, std::string_view fallback);

template <class First, class... Rest>
std::string Loc(std::string_view key, const First& first, const Rest&... rest) {
  return FillPlaceholders(Loc(key), {fmt::to_string(first), fmt::to_string(rest)...});
}

}  // namespace mg
