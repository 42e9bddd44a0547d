// Time stamps that do not report their failures, time texts, the save's scrambler and sign-in nonces. The
// in-house ads use the same conversions with UTC dates; their stamps never meet the game's.
#pragma once

#include <string>
#include <string_view>

#include "core/helpers/tool_helper.h"

namespace mg::Utils {

double ConvertToUnixTime(DateTime date);
// To the millisecond. Throws std::out_of_range outside the years 1 to 9999.
DateTime ConvertFromUnixTime(double stamp);

using ToolHelper::GetHours;
using ToolHelper::GetMinutes;
using ToolHelper::GetSeconds;
// "1:30:00" from an hour up, "45:00" below.
std::string FormatTime(int minutes);
std::string FormatTimeSecond(int seconds);

// Scrambles and unscrambles. An empty key changes nothing.
std::string XOROperator(std::string input, std::string_view key);

// From the system's secure source. Throws unless the length is positive.
std::string GenerateRandomString(int length);
// As 64 lowercase hexadecimal digits.
std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

}  // namespace mg::Utils
