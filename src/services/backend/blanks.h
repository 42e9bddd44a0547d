// White space in the names and tokens that the backend is given.
#pragma once

#include <string>
#include <string_view>

namespace mg {

inline constexpr std::string_view kBlanks = " \t\n\v\f\r";

inline std::string TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

inline std::string WithoutBlanks(std::string text) {
  std::erase_if(text, [](char letter) { return kBlanks.find(letter) != std::string_view::npos; });
  return text;
}

}  // namespace mg
