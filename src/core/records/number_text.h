// Numbers kept as text in the tables and the save. They are written with a decimal point on every device,
// and read with a point or a comma.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

struct NumberFormatError : std::invalid_argument {
  explicit NumberFormatError(std::string_view text);
};

std::optional<int> TryParseInt(std::string_view text);
std::optional<long long> TryParseLong(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// These two throw NumberFormatError.
int ParseInt(std::string_view text);
double ParseDouble(std::string_view text);

// The shortest text that reads back as the same number.
std::string NumberText(double number);

// Empty parts are kept; an empty text has no parts.
std::vector<std::string> Split(std::string_view text, char separator);
// The numbers of an id such as "0_1_12"; empty when any part is not a number.
std::vector<int> SplitNumbers(std::string_view id);

// Truncates towards zero and stops at the ends of the int range instead of overflowing.
int SaturatedInt(double number);
inline int SaturatingAdd(int a, int b) { return SaturatedInt(static_cast<double>(a) + b); }

}  // namespace mg
