// Reading UTF-8 that may be damaged.
#pragma once

#include <string_view>

namespace mg {

inline constexpr char32_t kReplacementCharacter = 0xfffd;

// Removes the first character from a text that is not empty. A malformed one reads as U+FFFD.
constexpr char32_t TakeCharacter(std::string_view& text) {
  const unsigned char lead = text.front();
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xc2 || lead > 0xf4) return kReplacementCharacter;

  const int trailing = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
  char32_t character = lead & (0x3f >> trailing);
  for (int i = 0; i < trailing; ++i) {
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xd800 && character < 0xe000;
  return character < kSmallest[trailing] || character > 0x10ffff || surrogate ? kReplacementCharacter
                                                                              : character;
}

}  // namespace mg
