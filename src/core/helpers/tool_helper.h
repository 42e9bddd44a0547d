// The game's time convention, the texts of countdowns and numbers, and a few small helpers. A time stamp is
// the seconds since 2000-01-01 00:00 of the local wall clock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/record.h"
#include "engine/host/random.h"
#include "engine/host/wall_clock.h"

namespace mg {
class Node;
}

namespace mg::ToolHelper {

// The wall clock as a stamp. The game clock's time is GameNow().
double ConvertToUnixTimeNow();
double ConvertToUnixTime(DateTime date);
// A stamp outside the calendar is reported and reads as 0.
DateTime ConvertFromUnixTime(double stamp);
// From a server's milliseconds since 1970.
DateTime UnixTimeStampSeverToDateTime(int64_t milliseconds);
// Whether a new day has begun since then.
bool IsPassNextDay(DateTime date);
bool IsPassNextDay(double stamp);
// Until that time of day; an earlier hour means tomorrow.
int GetSecondsLeft(int hours, int minutes, int seconds);

// "01:02:05", or "02:05" under an hour with `ignoreHour00`. The first drops whole days; the second does not.
std::string GetTextTime(double seconds, bool ignoreHour00);
std::string GetTextTimeLarge(double seconds, bool ignoreHour00);
// The parts of a countdown. The hours do not wrap.
int GetHours(float seconds);
int GetMinutes(float seconds);
int GetSeconds(float seconds);

// "12.5": at most two decimals.
std::string FormatFloat(double number);
// "1.50 K" up to "T", then with an exponent. Under a thousand, FormatLong has no decimals.
std::string FormatMultiplier(double number);
std::string FormatLong(int64_t number);
// "1 K", "1.50 K", with letters beyond "T"; under a thousand, the whole part.
std::string FormatDouble(double number);
std::string FormatDouble2(double number);

// A copy that shares nothing with its source, not even what is held through shared pointers.
template <class T>
T CloneJson(const T& source) {
  return FromJson<T>(ToJson(source));
}
template <class T>
T Clone(const T& source) {
  return CloneJson(source);
}

template <class T>
T GetRandomInList(const std::vector<T>& list) {
  return Random::Pick(list);
}
std::vector<int> GetIndexOfSmallestNumber(const std::vector<int>& numbers);

// Shows the node at its parent's origin, unscaled.
void SetDefaultTransform(Node& node);
void SetRectTransform(Node& node, const Node& target);
// After `seconds` of real time.
void DelaySetActive(Node& node, bool active, float seconds);

// The first 80 bytes of a web resource, padded with NULs; empty on failure. It blocks until the answer comes.
std::string GetHtmlFromUri(const std::string& address);

}  // namespace mg::ToolHelper
