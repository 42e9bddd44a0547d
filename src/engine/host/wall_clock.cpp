/*
 * Keeps a calendar time as one signed count of microseconds since 1970 and works out year, month
 * or hour only when asked, from whole seconds. WallClock builds on it. Given a start, it reports a
 * stored local time that moves through Advance; otherwise dates come from the system clock and
 * elapsed time from the steady clock.
 */
#include "engine/host/wall_clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace mg {
namespace {

constexpr int64_t kMicrosecondsPerSecond = 1'000'000;
// Some thirty thousand years: beyond any real date, yet far from overflowing.
constexpr double kLongestSpan = 1e12;
constexpr int kFirstTmYear = 1900;

std::tm Fields(const DateTime& time) {
  const std::time_t seconds = time.WholeSeconds();
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  return fields;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm fields{.tm_sec = second,
                 .tm_min = minute,
                 .tm_hour = hour,
                 .tm_mday = day,
                 .tm_mon = month - 1,
                 .tm_year = year - kFirstTmYear};
  // timegm reads the fields as UTC, so no zone shifts them, and it carries values out of range:
  // month 13 of 2026 becomes January 2027.
  microseconds_ = timegm(&fields) * kMicrosecondsPerSecond;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::string terminated(text);
  for (const char* pattern : {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%d %H:%M:%S", "%Y-%m-%d"}) {
    std::tm fields{};
    const char* end = strptime(terminated.c_str(), pattern, &fields);
    // The pattern must use up the whole text: "2027-03-01 10:00" fits the date alone, but is
    // refused for what is left over.
    if (!end || *end) continue;
    const DateTime time(fields.tm_year + kFirstTmYear, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
                        fields.tm_min, fields.tm_sec);
    // The thirtieth of February would have rolled over into March.
    if (time.Day() == fields.tm_mday) return time;
  }
  return std::nullopt;
}

int64_t DateTime::WholeSeconds() const {
  // Floor rather than truncation keeps times before 1970 in the right second: -0.5 s gives -1,
  // which is 23:59:59 on the last day of 1969.
  return std::chrono::floor<std::chrono::seconds>(std::chrono::microseconds(microseconds_)).count();
}

int DateTime::Year() const { return Fields(*this).tm_year + kFirstTmYear; }
int DateTime::Month() const { return Fields(*this).tm_mon + 1; }
int DateTime::Day() const { return Fields(*this).tm_mday; }
int DateTime::Hour() const { return Fields(*this).tm_hour; }
int DateTime::Minute() const { return Fields(*this).tm_min; }
int DateTime::Second() const { return Fields(*this).tm_sec; }
int DateTime::DayOfWeek() const { return Fields(*this).tm_wday; }
int DateTime::DayOfYear() const { return Fields(*this).tm_yday + 1; }
DateTime DateTime::Date() const { return {Year(), Month(), Day()}; }

DateTime DateTime::AddSeconds(double seconds) const {
  constexpr auto kLimit = static_cast<int64_t>(kLongestSpan) * kMicrosecondsPerSecond;
  // Clamped before rounding, because llround gives no usable result out of range. The step is at
  // most 1e18 microseconds, so adding it to a time within the same limit stays under the 9.2e18
  // that int64_t holds.
  const int64_t step =
      std::llround(std::clamp(seconds, -kLongestSpan, kLongestSpan) * kMicrosecondsPerSecond);
  DateTime later;
  later.microseconds_ = std::clamp(microseconds_ + step, -kLimit, kLimit);
  return later;
}

double DateTime::operator-(const DateTime& earlier) const {
  return static_cast<double>(microseconds_ - earlier.microseconds_) / kMicrosecondsPerSecond;
}

std::string DateTime::Format(const char* pattern) const {
  const std::tm fields = Fields(*this);
  char text[128];
  // strftime returns 0 when the result does not fit the buffer, which gives an empty string.
  return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

WallClock::WallClock(std::optional<DateTime> start, int utcOffset)
    : virtualNow_(start), utcOffset_(utcOffset), start_(std::chrono::steady_clock::now()) {}

DateTime WallClock::Now() const {
  if (virtualNow_) return *virtualNow_;
  const DateTime utc = UtcNow();
  const std::time_t seconds = utc.WholeSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff is the zone's offset at this very moment, daylight saving included.
  return utc.AddSeconds(local.tm_gmtoff);
}

DateTime WallClock::UtcNow() const {
  // The virtual clock stores local time: with an offset of 7200, 10:00 reads as 08:00 UTC.
  if (virtualNow_) return virtualNow_->AddSeconds(-utcOffset_);
  const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromSeconds(sinceEpoch.count());
}

double WallClock::SecondsSinceStart() const {
  if (virtualNow_) return virtualSecondsRun_;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void WallClock::Advance(double seconds) {
  if (!virtualNow_) return;
  virtualNow_ = virtualNow_->AddSeconds(seconds);
  // Advance(60) followed by Advance(-20) leaves the date 40 seconds on, but 60 seconds run.
  virtualSecondsRun_ += std::max(seconds, 0.0);
}

}  // namespace mg
