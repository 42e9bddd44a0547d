// Calendar time. The wall clock is the machine's, or a virtual one that moves only when told to.
#pragma once

#include <chrono>
#include <cmath>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mg {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

// A date and a time of day to the microsecond, in no particular zone. The default is 1970-01-01 00:00.
class DateTime {
 public:
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // Seconds since 1970-01-01 00:00.
  static DateTime FromSeconds(double seconds) { return DateTime().AddSeconds(seconds); }
  // "2027-03-01", "2027-03-01T10:00:00" or "2027-03-01 10:00:00".
  static std::optional<DateTime> Parse(std::string_view text);

  double Seconds() const { return *this - DateTime(); }
  int64_t WholeSeconds() const;
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // Sunday is 0.
  int DayOfWeek() const;
  // The first of January is 1.
  int DayOfYear() const;
  // The midnight that began this day.
  DateTime Date() const;

  [[nodiscard]] DateTime AddSeconds(double seconds) const;
  [[nodiscard]] DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }
  // The difference in seconds.
  double operator-(const DateTime& earlier) const;
  auto operator<=>(const DateTime&) const = default;

  // The pattern is that of strftime.
  std::string Format(const char* pattern = "%Y-%m-%dT%H:%M:%S") const;

 private:
  int64_t microseconds_ = 0;
};

// Reached through Host::Current().Clock().
class WallClock {
 public:
  // Virtual when given a local time to start at.
  explicit WallClock(std::optional<DateTime> start = {}, int utcOffset = 0);

  // Local time.
  DateTime Now() const;
  DateTime UtcNow() const;
  // Real seconds since the clock was made, the game's pauses included. Setting the wall clock back does not
  // take them back.
  double SecondsSinceStart() const;

  // Moves a virtual clock, in either direction; only a move forwards is time that passes. The machine's clock
  // is left alone.
  void Advance(double seconds);

 private:
  std::optional<DateTime> virtualNow_;
  int utcOffset_;
  double virtualSecondsRun_ = 0;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace mg
