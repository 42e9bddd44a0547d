/*
 * Reads and writes numbers as text for the records. The TryParse functions share one strict parser
 * and return nothing on failure, while ParseInt and ParseDouble turn that into an exception. Split
 * feeds SplitNumbers, which takes an id apart.
 */
#include "core/records/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace mg {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For a blank text the search gives npos, which min cuts to the full length, leaving nothing.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // On an empty text npos + 1 wraps to 0, so the text stays empty and from_chars then fails.
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  // from_chars does not accept a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);

  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Requiring the parse to reach the end rejects "12abc", which from_chars alone would read as 12.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

NumberFormatError::NumberFormatError(std::string_view text)
    : std::invalid_argument(fmt::format("\"{}\" is not a number of the expected kind", text)) {}

std::optional<int> TryParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<long long> TryParseLong(std::string_view text) { return Parse<long long>(text); }

std::optional<double> TryParseDouble(std::string_view text) {
  std::string pointed(text);
  // "1,5" reads as 1.5, while "1,234.5" becomes "1.234.5" and is rejected at its second point.
  std::ranges::replace(pointed, ',', '.');
  const std::optional<double> number = Parse<double>(pointed);
  // from_chars also accepts "inf" and "nan", which are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

int ParseInt(std::string_view text) {
  if (const auto number = TryParseInt(text)) return *number;
  throw NumberFormatError(text);
}

double ParseDouble(std::string_view text) {
  if (const auto number = TryParseDouble(text)) return *number;
  throw NumberFormatError(text);
}

std::string NumberText(double number) { return fmt::format("{}", number); }

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  // The <= lets a separator at the end yield a last empty part: "a_" gives "a" and "".
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::vector<int> SplitNumbers(std::string_view id) {
  std::vector<int> numbers;
  for (const std::string& part : Split(id, '_')) {
    const std::optional<int> number = TryParseInt(part);
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

int SaturatedInt(double number) {
  using Limits = std::numeric_limits<int>;
  // Clamping comes before the cast because casting a double outside the int range is undefined;
  // clamp cannot order NaN, hence its own case.
  return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

}  // namespace mg
