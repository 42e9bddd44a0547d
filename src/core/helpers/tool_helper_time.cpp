/*
 * Converts between dates and stamps, answers questions about the current day, and formats
 * countdowns. The date questions read the host's clock through one helper, while the stamp
 * arithmetic itself is left to Utils. Countdown texts are built by splitting a span into hours,
 * minutes and seconds, which are then joined in one place.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/helpers/tool_helper.h"
#include "core/helpers/utils.h"
#include "core/records/number_text.h"
#include "engine/host/host.h"
#include "services/firebase/firebase_service_controller.h"

namespace mg::ToolHelper {
namespace {

constexpr double kMillisecondsPerSecond = 1000;
// About 29,000 years.
constexpr double kLongestSpan = 9.2e11;

DateTime Now() { return Host::Current().Clock().Now(); }

std::string ClockText(int hours, int minutes, int seconds, bool ignoreHour00) {
  const std::string tail = fmt::format("{:02}:{:02}", std::max(minutes, 0), std::max(seconds, 0));
  // Negative parts show as zero, so a countdown that has run out reads "00:00" or "00:00:00".
  return hours <= 0 && ignoreHour00 ? tail : fmt::format("{:02}:{}", std::max(hours, 0), tail);
}

}  // namespace

double ConvertToUnixTimeNow() { return ConvertToUnixTime(Now()); }

double ConvertToUnixTime(DateTime date) { return Utils::ConvertToUnixTime(date); }

DateTime ConvertFromUnixTime(double stamp) {
  try {
    return Utils::ConvertFromUnixTime(stamp);
  } catch (const std::out_of_range&) {
    FirebaseServiceController::Instance()->LogEvent("ErrorConvertFromUnixTime");
    // Zero lies inside the calendar, so this second conversion cannot throw the same error.
    return Utils::ConvertFromUnixTime(0);
  }
}

DateTime UnixTimeStampSeverToDateTime(int64_t milliseconds) {
  return DateTime::FromSeconds(static_cast<double>(milliseconds) / kMillisecondsPerSecond);
}

// Each part is compared by itself, so after the clock was set back a date in the future can count as passed.
bool IsPassNextDay(DateTime date) {
  const DateTime now = Now();
  // The month and year matter at their ends: from 30 June to 1 July the day number falls, but the
  // month has grown.
  return date.Year() < now.Year() || date.Month() < now.Month() || date.Day() < now.Day();
}

bool IsPassNextDay(double stamp) { return IsPassNextDay(ConvertFromUnixTime(stamp)); }

int GetSecondsLeft(int hours, int minutes, int seconds) {
  const DateTime now = Now();
  // At 22:30:00, asking for 21:00:00 gives -5400, and adding a day makes it 81000.
  const int left = (hours - now.Hour()) * kSecondsPerHour + (minutes - now.Minute()) * kSecondsPerMinute +
                   seconds - now.Second();
  return hours < now.Hour() ? left + kSecondsPerDay : left;
}

std::string GetTextTime(double seconds, bool ignoreHour00) {
  // The negation also turns NaN away, giving an empty text.
  if (!(std::abs(seconds) <= kLongestSpan)) return {};
  // Rounding to the millisecond comes before truncation, so 59.9996 counts as 60 and shows
  // "01:00", not "00:59".
  const double rounded = std::round(seconds * kMillisecondsPerSecond) / kMillisecondsPerSecond;
  return GetTextTimeLarge(std::fmod(std::trunc(rounded), kSecondsPerDay), ignoreHour00);
}

std::string GetTextTimeLarge(double seconds, bool ignoreHour00) {
  const auto span = static_cast<float>(seconds);
  return ClockText(GetHours(span), GetMinutes(span), GetSeconds(span), ignoreHour00);
}

int GetHours(float seconds) { return SaturatedInt(seconds / kSecondsPerHour); }

// For 3725 seconds the quotient is about 62.08, and the remainder by 60 leaves 2 minutes.
int GetMinutes(float seconds) { return SaturatedInt(std::fmod(seconds / kSecondsPerMinute, 60)); }

int GetSeconds(float seconds) { return SaturatedInt(std::fmod(seconds, kSecondsPerMinute)); }

}  // namespace mg::ToolHelper
