/*
 * Turns numbers into short display texts, and finds the positions of a list's minimum. The
 * large-number formats share one suffix lookup by powers of a thousand. They differ in how they
 * treat values under a thousand and in whether they switch to an exponent.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/helpers/tool_helper.h"

namespace mg::ToolHelper {
namespace {

constexpr double kThousand = 1e3;
constexpr double kFirstWithExponent = 1e15;

// The suffix of each power of a thousand.
constexpr std::string_view TextFormat[] = {
    " ",   " K",  " M",  " B",  " T",  " a",  " b",  " c",  " d",  " e",  " f",  " g",  " h",  " i",  " j",
    " k",  " l",  " m",  " n",  " o",  " p",  " q",  " r",  " s",  " t",  " u",  " v",  " w",  "x",   " y",
    " z",  " aa", " ab", " ac", " ad", " ae", " af", " ag", " ah", " ai", " aj", " ak", " al", " am", " an",
    " ao", " ap", " aq", " ar", " as", " at", " au", " av", " aw", " ax", " ay", " az"};

// For a thousand or more. Empty beyond the last suffix.
std::string WithSuffix(double number) {
  // For 1,500,000 the logarithm is about 6.18, a third of it rounds down to 2, and the text is
  // "1.50 M".
  const double power = std::floor(std::log10(number) / 3);
  // Written as a negation so that NaN and infinity also end here, before the cast to an index.
  if (!(power < std::size(TextFormat))) return {};
  return fmt::format("{:.2f}{}", number / std::pow(kThousand, power), TextFormat[static_cast<size_t>(power)]);
}

}  // namespace

std::string FormatFloat(double number) {
  std::string text = fmt::format("{:.2f}", number);
  while (text.ends_with('0')) text.pop_back();
  // The point stops the stripping, so 100.00 becomes "100" and not "1". A tiny negative such as
  // -0.001 ends as "-0", which the next line turns into "0".
  if (text.ends_with('.')) text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string FormatMultiplier(double number) {
  if (number < kThousand) return fmt::format("{:.2f}", number);
  if (number < kFirstWithExponent) return WithSuffix(number);
  std::string text = fmt::format("{:.2e}", number);
  std::erase(text, '+');
  return text;
}

std::string FormatLong(int64_t number) {
  const auto real = static_cast<double>(number);
  return real < kThousand ? std::to_string(number) : FormatMultiplier(real);
}

std::string FormatDouble(double number) {
  // Truncating first keeps 999.999 at "999" instead of rounding it up to "1000".
  if (number < kThousand) return FormatFloat(std::trunc(number));
  constexpr std::string_view kNoFraction = ".00 ";
  std::string text = WithSuffix(number);
  if (const size_t at = text.find(kNoFraction); at != std::string::npos)
    text.replace(at, kNoFraction.size(), " ");
  return text;
}

// Small numbers lose their fraction in either form.
std::string FormatDouble2(double number) { return FormatDouble(number); }

std::vector<int> GetIndexOfSmallestNumber(const std::vector<int>& numbers) {
  std::vector<int> indices;
  // On an empty list this is the end iterator, but the loop then never dereferences it. Ties are
  // all kept: {3, 1, 1} gives {1, 2}.
  const auto smallest = std::ranges::min_element(numbers);
  for (int i = 0; i < std::ssize(numbers); ++i) {
    if (numbers[i] == *smallest) indices.push_back(i);
  }
  return indices;
}

}  // namespace mg::ToolHelper
