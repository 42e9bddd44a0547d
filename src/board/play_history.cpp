#include "board/play_history.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/host/prefs.h"
#include "monetization/ads/player_classify_controller.h"
#include "platform/analytics.h"

namespace mg {
namespace {

constexpr int kNoDay = -1;
constexpr int kDaysInALongestYear = 366;
// More days than a player has, a century of them: a stored count of days is held below it.
constexpr int kMostDays = 100 * kDaysInALongestYear;

// The preferences are outside input: a day of the year that no date has is none.
int StoredDay(const std::string& key) {
  const int day = Prefs::GetInt(key, kNoDay);
  if (day == kNoDay || (day >= 1 && day <= kDaysInALongestYear)) return day;
  log::Warning("The preference {} holds {}, which is no day of a year; it counts as none", key, day);
  return kNoDay;
}

void Publish(const std::string& property, const std::string& preference, int value) {
  Prefs::SetInt(preference, value);
  Service<Analytics>().SetUserProperty(property, std::to_string(value));
}

// A count that starts at 0 and, on each new day of the year, grows by `gain(last day, today)`.
void AdvanceDayCount(const std::string& property, int (*gain)(int last, int today)) {
  const std::string count = property + "count", stamp = property + "stamp";
  const int today = Host::Current().Clock().Now().DayOfYear(), last = StoredDay(stamp);
  const bool known = Prefs::HasKey(count);
  if (known && last == today) return;
  Publish(property, count,
          known ? std::min(Prefs::GetIntWithin(count, 0, kMostDays) + gain(last, today), kMostDays) : 0);
  Prefs::SetInt(stamp, today);
}

void ReportPayingType() {
  const auto classes = PlayerClassifyController::Instance();
  const int level = classes ? classes->GetPlayerClassifyLevel() : 0;
  if (!Prefs::HasKey(PAYING_TYPE)) {
    Publish(PAYING_TYPE, PAYING_TYPE, 0);
  } else if (Prefs::GetInt(PAYING_TYPE) != level) {
    Publish(PAYING_TYPE, PAYING_TYPE, level);
  }
}

}  // namespace

void ReportPlayHistory() {
  AdvanceDayCount(RETENT_TYPE, [](int last, int today) { return today >= last ? today - last : today; });
  AdvanceDayCount(DAYS_PLAYER, [](int, int) { return 1; });
  ReportPayingType();
}

}  // namespace mg
