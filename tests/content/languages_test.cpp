// Every language says everything that English says, with the same blanks for the game to fill.
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/base_test.h"

namespace mg {
namespace {

using nlohmann::json;

// Parsing throws if the file cannot be read or is not valid JSON, so a broken language fails its
// test and does not pass as empty.
json Texts(const std::string& code) {
  return json::parse(std::ifstream(AssetPath("text/" + code + ".json")));
}

// Decodes one character of well-formed UTF-8 at `at` and moves past it.
char32_t NextCharacter(const std::string& text, size_t& at) {
  // Where char is signed, bytes from 0x80 up would be negative and fall into the wrong branch
  // below.
  const auto lead = static_cast<unsigned char>(text[at++]);
  // The number of bytes that follow the lead byte, not the length of the whole character.
  const int length = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The mask drops the length bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
  // bytes to follow. The bytes C3 B1 give 3, then 3 << 6 | 0x31 = 0xF1, which is ñ.
  char32_t character = length == 0 ? lead : lead & (0x3F >> length);
  for (int i = 0; i < length && at < text.size(); ++i) character = character << 6 | (text[at++] & 0x3F);
  return character;
}

// Accented letters and the ellipsis (0x2026) lie below these ranges, so translations may differ in
// them.
bool IsPicture(char32_t c) {
  return (c >= 0x2190 && c <= 0x21FF) || (c >= 0x2300 && c <= 0x23FF) || (c >= 0x2460 && c <= 0x27BF) ||
         (c >= 0x2B00 && c <= 0x2BFF) || (c >= 0x1F000 && c <= 0x1FAFF);
}

// What a translation must carry over unchanged, in order of appearance: placeholders ({0}, {}), printf
// markers (%s, %d), tags (<color=#fff>, </color>), line breaks and emoji.
std::vector<std::string> Markers(const std::string& text) {
  std::vector<std::string> markers;
  for (size_t at = 0; at < text.size();) {
    const char c = text[at];
    // Without a closing mark, the opening one is read as an ordinary character.
    const size_t close = text.find(c == '{' ? '}' : '>', at);
    if ((c == '{' || c == '<') && close != std::string::npos) {
      markers.push_back(text.substr(at, close - at + 1));
      at = close + 1;
    } else if (c == '%' && at + 1 < text.size() &&
               std::string_view("sdif").find(text[at + 1]) != std::string_view::npos) {
      markers.push_back(text.substr(at, 2));
      at += 2;
    } else if (c == '\n') {
      markers.push_back("\\n");
      ++at;
    } else {
      const size_t start = at;
      // Stepping over the whole character keeps the loop from starting in the middle of one.
      if (IsPicture(NextCharacter(text, at))) markers.push_back(text.substr(start, at - start));
    }
  }
  // Sorting lets a translation put its blanks in another order, while a repeated marker still has
  // to appear as often as in English.
  std::ranges::sort(markers);
  return markers;
}

TEST(Languages, MarkersAreTheBlanksTagsBreaksAndPictures) {
  using List = std::vector<std::string>;
  EXPECT_EQ(Markers("Quedan: {0}"), List({"{0}"}));
  EXPECT_EQ(Markers("{1} de {0}"), List({"{0}", "{1}"}));
  EXPECT_EQ(Markers("-{0}%\nDto."), List({"\\n", "{0}"}));
  EXPECT_EQ(Markers("<color=#ff0>%s</color> ¡ya! 🍰"), List({"%s", "</color>", "<color=#ff0>", "🍰"}));
  EXPECT_EQ(Markers("Comprobando… ñandú, 100% sí"), List());
}

TEST(Languages, EachSaysEveryEnglishTextWithTheSameMarkers) {
  const json english = Texts("en");
  for (const auto& file : std::filesystem::directory_iterator(AssetPath("text"))) {
    const std::string code = file.path().stem().string();
    if (code == "en") continue;
    SCOPED_TRACE(code);
    const json texts = Texts(code);
    EXPECT_TRUE(english.contains("language_" + code)) << "the language list cannot name it";
    for (const auto& [key, text] : english.items()) {
      const auto translation = texts.find(key);
      if (translation == texts.end() || !translation->is_string()) {
        ADD_FAILURE() << key << " is missing";
        // Going on here keeps the checks below from reading a text that is absent or not a string.
        continue;
      }
      EXPECT_EQ(Markers(*translation), Markers(text)) << key << ": " << *translation;
      EXPECT_EQ(translation->get<std::string>().empty(), text.get<std::string>().empty()) << key;
    }
    // The other direction: a key that English has dropped must not linger in a translation.
    for (const auto& [key, text] : texts.items())
      EXPECT_TRUE(english.contains(key)) << key << " is not English";
  }
}

}  // namespace
}  // namespace mg
