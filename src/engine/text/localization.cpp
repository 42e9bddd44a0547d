/*
 * Looks texts up by key in the current language, then in English, reading each language's table
 * from its JSON file on first use. The constructor takes the saved language or else the device's,
 * and falls back to English when that has no file. SetLanguage saves the choice and raises
 * revision_, by which labels notice that their text is out of date. The state belongs to the
 * current Host, so one must exist before these functions are called.
 */
#include "engine/text/localization.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/data/record.h"
#include "engine/host/host.h"
#include "engine/host/prefs.h"

namespace mg {
namespace {

const std::string kEnglish = "en";
constexpr std::string_view kLanguagePref = "language";

std::string FileOf(std::string_view code) { return fmt::format("text/{}.json", code); }

// A file of the text folder, named by a code alone: the preference that names it is outside input.
bool IsLanguage(std::string_view code) {
  // The cast is needed because isalnum is undefined for negative values, which bytes beyond ASCII
  // can be as plain char. Dots and slashes are refused, so a code cannot lead out of the text
  // folder.
  const auto isPlain = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  };
  return !code.empty() && std::ranges::all_of(code, isPlain) && AssetExists(FileOf(code));
}

}  // namespace

Localization::Localization() : language_(Prefs::GetString(kLanguagePref, Host::Current().Device().language)) {
  if (IsLanguage(language_)) return;
  // A device language without texts is an ordinary case; a saved one that has no file is worth a
  // warning.
  if (Prefs::HasKey(kLanguagePref)) log::Warning("There are no texts in the language \"{}\"", language_);
  language_ = kEnglish;
}

Localization& Localization::Current() { return *Host::Current().localization_; }

const std::string& Localization::Language() { return Current().language_; }

int Localization::Revision() { return Current().revision_; }

void Localization::SetLanguage(std::string_view code) {
  if (!IsLanguage(code)) return log::Warning("There are no texts in the language \"{}\"", code);
  // Saved before the early return, so that choosing the language already in use still fixes it for
  // later launches, whatever the device's language is then.
  Prefs::SetString(kLanguagePref, code);
  Localization& self = Current();
  if (code == self.language_) return;
  self.language_ = code;
  ++self.revision_;
}

std::vector<std::string> Localization::Languages() {
  std::vector<std::string> codes{kEnglish};
  std::error_code error;
  // Given an error code, the iterator of a folder that cannot be opened is simply at its end, and
  // English is still offered.
  for (const auto& entry : std::filesystem::directory_iterator(AssetPath("text"), error)) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() == ".json" && file.stem() != kEnglish) codes.push_back(file.stem());
  }
  // A language laid over the shipped ones is offered as they are.
  for (const auto& [relative, text] : Host::Current().assetOverlay_) {
    const std::filesystem::path file(relative);
    if (file.parent_path() == "text" && file.extension() == ".json" && file.stem() != kEnglish)
      codes.push_back(file.stem());
  }
  // Sorting starts after the first entry to keep English in front. The second step drops codes
  // found both in the folder and in the overlay.
  std::sort(codes.begin() + 1, codes.end());
  codes.erase(std::unique(codes.begin() + 1, codes.end()), codes.end());
  return codes;
}

const Localization::Table& Localization::TableOf(const std::string& code) {
  // The entry is made before the file is read, so a missing or malformed file leaves an empty
  // table and is neither read nor logged again. Entries of a map stay in place as others are
  // added, which keeps the references given out valid.
  const auto [entry, unread] = tables_.try_emplace(code);
  if (!unread) return entry->second;
  try {
    entry->second = FromJson<Table>(ReadAsset(FileOf(code)).value_or("{}"));
  } catch (const JsonError& error) {
    log::Error("Cannot read {}: {}", FileOf(code), error.what());
  }
  return entry->second;
}

const std::string* Localization::Find(std::string_view key) {
  Localization& self = Current();
  for (const std::string* code : {&Language(), &kEnglish}) {
    const Table& table = self.TableOf(*code);
    if (const auto found = table.find(key); found != table.end()) return &found->second;
  }
  return nullptr;
}

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values) {
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // A placeholder is one character between braces, so {12} stays as it is. A character below '0'
    // wraps round to a huge index and fails the test below.
    const bool braced = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
    const size_t index = braced ? pattern[i + 1] - '0' : values.size();
    if (index < values.size()) {
      // Values are appended without being scanned, so braces inside them stay. With the values 3
      // and 5, "{1}/{0}" becomes "5/3".
      text += values[index];
      i += 2;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::string Loc(std::string_view key) {
  if (const std::string* text = Localization::Find(key)) return *text;
  Host::Current().ReportOnce(fmt::format("Missing text \"{}\"", key));
  return std::string(key);
}

std::string LocOr(std::string_view key, std::string_view fallback) {
  const std::string* text = Localization::Find(key);
  return std::string(text ? *text : fallback);
}

}  // namespace mg
