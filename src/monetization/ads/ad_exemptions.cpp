#include "monetization/ads/ad_exemptions.h"

#include <algorithm>

#include "core/helpers/tool_helper.h"
#include "engine/host/prefs.h"

namespace mg {
namespace {

constexpr char kAdFreeStampKey[] = "removeads_timestamp";
// The stamp is kept as a float, which may round it up by this much.
constexpr double kStampRounding = 64;

}  // namespace

float TotalSpent() { return Prefs::GetFloat(kTotalSpentKey); }

void StartAdFreeTime() {
  Prefs::SetFloat(kAdFreeStampKey, static_cast<float>(ToolHelper::ConvertToUnixTimeNow()));
}

double AdFreeSecondsLeft() {
  constexpr double kLength = kAdFreeMinutes * kSecondsPerMinute;
  const double elapsed = ToolHelper::ConvertToUnixTimeNow() - Prefs::GetFloat(kAdFreeStampKey);
  return elapsed < -kStampRounding ? 0 : std::clamp(kLength - elapsed, 0.0, kLength);
}

}  // namespace mg
