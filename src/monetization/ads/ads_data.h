// The rule of an ad placement, and the record of its views. Times are stamps of the local wall clock, so
// cool-downs run on while the game is closed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/record.h"

namespace mg {

struct AdsSetting {
  std::string adsName = "default";
  int adsQuota = 1;
  int adsCooldown = 1800;  // seconds

  RECORD(adsName, adsQuota, adsCooldown)
};

// The placements of one player class.
struct AdsSettings {
  std::vector<AdsSetting> adsSettings;

  // The last setting of that name, or the default one.
  const AdsSetting& Find(std::string_view name) const;

  RECORD(adsSettings)
};

struct AdsData {
  // A count is forgotten this long after the last view.
  static constexpr int kCountLifeSeconds = 64800;

  std::string adsName = "default";
  int adsCount = 0;
  double adsTimeStamp = 0;  // of the last counted view

  // Also forgets an old count.
  bool HasCooldown(const AdsSetting& setting);
  int GetAdsCooldownSecond(const AdsSetting& setting) const;
  void OnShowAds();

  RECORD(adsName, adsCount, adsTimeStamp)
};

class AdsDataCollection {
 public:
  AdsDataCollection() = default;
  explicit AdsDataCollection(const std::vector<AdsSetting>& settings);

  std::vector<AdsData> adsCollection;

  // Makes room for new placements; nothing changes unless there are more settings than records.
  void UpdateAdsCollection(const std::vector<AdsSetting>& settings);
  // The last record of that name, or a fresh one whose changes are lost.
  AdsData& GetAdsDataByName(std::string_view name);

  bool HasCooldown(std::string_view name, const AdsSetting& setting) {
    return GetAdsDataByName(name).HasCooldown(setting);
  }
  int GetAdsCooldownSecond(std::string_view name, const AdsSetting& setting) {
    return GetAdsDataByName(name).GetAdsCooldownSecond(setting);
  }
  void OnWatchAdsCompleted(std::string_view name) { GetAdsDataByName(name).OnShowAds(); }
  void ResetAdsCount(std::string_view name) { GetAdsDataByName(name).adsCount = 0; }
  void ResetAdsCoolDown(std::string_view name, const AdsSetting& setting);

  RECORD(adsCollection)

 private:
  AdsData unstored_;
};

}  // namespace mg
