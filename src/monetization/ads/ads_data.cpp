/*
 * Applies the cool-down and quota rules to view records, which are matched to their settings by
 * name. A view raises the count and stamps the time, and everything else is worked out from that
 * stamp when asked, so no timer runs. The collection hands out references to its own records, and
 * a change through one of them is a change to the stored data.
 */
#include "monetization/ads/ads_data.h"

#include <algorithm>

#include "core/helpers/tool_helper.h"
#include "core/records/number_text.h"

namespace mg {
namespace {

// Searches from the back, so the last of several entries with one name wins. Gives null if there
// is none.
template <class List>
auto* FindLast(List& list, std::string_view name) {
  const auto found =
      std::find_if(list.rbegin(), list.rend(), [&](auto& entry) { return entry.adsName == name; });
  return found == list.rend() ? nullptr : &*found;
}

}  // namespace

const AdsSetting& AdsSettings::Find(std::string_view name) const {
  static const AdsSetting kDefault;
  const AdsSetting* setting = FindLast(adsSettings, name);
  return setting ? *setting : kDefault;
}

bool AdsData::HasCooldown(const AdsSetting& setting) {
  const double now = ToolHelper::ConvertToUnixTimeNow();
  // A view stamped in the future, as after the clock was set back, counts as one now: else its cooldown would
  // last until the clock caught up.
  adsTimeStamp = std::min(adsTimeStamp, now);
  const double elapsed = now - adsTimeStamp;
  if (elapsed > kCountLifeSeconds) adsCount = 0;
  // The limit itself still counts as cooling down: with 1800 set, 1800 seconds after the view is
  // true and anything later is false.
  return elapsed <= setting.adsCooldown;
}

int AdsData::GetAdsCooldownSecond(const AdsSetting& setting) const {
  const double left = adsTimeStamp + setting.adsCooldown - ToolHelper::ConvertToUnixTimeNow();
  // The upper bound caps a stamp in the future: an hour ahead with 1800 set gives 1800, not 5400.
  // A negative cool-down is raised to 0, since clamp needs its bounds in order.
  return static_cast<int>(std::clamp<double>(left, 0, std::max(setting.adsCooldown, 0)));
}

void AdsData::OnShowAds() {
  adsCount = SaturatingAdd(adsCount, 1);
  adsTimeStamp = ToolHelper::ConvertToUnixTimeNow();
}

AdsDataCollection::AdsDataCollection(const std::vector<AdsSetting>& settings) {
  for (const AdsSetting& setting : settings) adsCollection.push_back({.adsName = setting.adsName});
}

void AdsDataCollection::UpdateAdsCollection(const std::vector<AdsSetting>& settings) {
  if (settings.size() <= adsCollection.size()) return;
  // The new list follows the settings' order and keeps stored records by name; a record whose name
  // has no setting is dropped.
  std::vector<AdsData> aligned = AdsDataCollection(settings).adsCollection;
  for (AdsData& record : aligned) {
    if (const AdsData* stored = FindLast(adsCollection, record.adsName)) record = *stored;
  }
  adsCollection = std::move(aligned);
}

AdsData& AdsDataCollection::GetAdsDataByName(std::string_view name) {
  AdsData* stored = FindLast(adsCollection, name);
  // All misses share this one object, and each miss blanks it again, so a reference from an
  // earlier miss must not be kept.
  return stored ? *stored : unstored_ = {};
}

void AdsDataCollection::ResetAdsCoolDown(std::string_view name, const AdsSetting& setting) {
  GetAdsDataByName(name).adsTimeStamp = ToolHelper::ConvertToUnixTimeNow() - setting.adsCooldown;
}

}  // namespace mg
