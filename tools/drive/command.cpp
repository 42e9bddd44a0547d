/*
 * Splits an input line into a verb and its arguments, and collects the answer as JSON fields. The
 * arguments are kept both as raw text and as words, so a verb can take a name with spaces or
 * separate numbers. Range and type checks happen when a getter is called, not on construction.
 */
#include "tools/drive/command.h"

#include <fmt/format.h>

#include <charconv>
#include <iterator>
#include <sstream>

#include "tools/drive/driver.h"

namespace mg {
namespace {

constexpr double kFarthestPixel = 100'000;

// The whole word must be a number: "12px" stops before the terminator and fails. The finite test
// is needed because from_chars accepts "inf" and "nan".
std::optional<double> ParseNumber(const std::string& word) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  return error == std::errc() && !*end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}  // namespace

Command::Command(const std::string& line) {
  std::istringstream text(line);
  std::getline(text >> name_ >> std::ws, rest_);
  // With no arguments the search gives npos, which plus 1 wraps to 0, and erase clears an empty
  // string harmlessly.
  rest_.erase(rest_.find_last_not_of(" \t\r") + 1);
  std::istringstream arguments(rest_);
  words_.assign(std::istream_iterator<std::string>(arguments), {});
}

const std::string& Command::Word(size_t index) const {
  if (index >= words_.size()) throw DriverError(fmt::format("{} lacks an argument", name_));
  return words_[index];
}

// False past the last word, where Number would throw.
bool Command::IsNumber(size_t index) const { return index < Count() && ParseNumber(words_[index]); }

double Command::Number(size_t index, double min, double max) const {
  const std::optional<double> number = ParseNumber(Word(index));
  if (number && *number >= min && *number <= max) return *number;
  throw DriverError(fmt::format("{} is not a number from {} to {}", Word(index), min, max));
}

Vec2 Command::Point(size_t index) const {
  return {Number(index, -kFarthestPixel, kFarthestPixel), Number(index + 1, -kFarthestPixel, kFarthestPixel)};
}

}  // namespace mg
