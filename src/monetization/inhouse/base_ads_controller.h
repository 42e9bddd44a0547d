// The kit's own placement controller, for a mediation controller that derives from it: per-placement view
// records with quotas and cool-downs in "ads_data.dat", and rewarded videos and interstitials mediated over
// the ad providers among its child nodes. Its stamps are seconds since 2000-01-01 in UTC.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/record.h"
#include "engine/scene/component.h"
#include "monetization/inhouse/zelt_ads_controller.h"

namespace mg::Zelt {

struct AdsSetting {
  std::string adsName = "default";
  int adsQuota = 1;
  int adsCooldown = 1800;  // seconds

  RECORD(adsName, adsQuota, adsCooldown)
};

struct AdsSettings {
  std::vector<AdsSetting> adsSettings;

  RECORD(adsSettings)
};

struct AdsData {
  // A count is forgotten this long after the last view.
  static constexpr double kCountLifeSeconds = 64800;

  AdsData() = default;
  explicit AdsData(std::string name) : adsName(std::move(name)) {}

  std::string adsName = "default";
  int adsCount = 0;
  double adsTimeStamp = 0;

  // Also forgets an old count.
  bool CanShowAds(const AdsSetting& setting);
  void OnShowAds();
  // Never below 1.
  int GetAdsCooldown(const AdsSetting& setting) const;
  int GetAdsCooldownSecond(const AdsSetting& setting) const;

  RECORD(adsName, adsCount, adsTimeStamp)
};

class AdsDataCollection {
 public:
  AdsDataCollection() = default;
  explicit AdsDataCollection(const std::vector<AdsSetting>& settings);

  std::vector<AdsData> adsCollection;

  // Makes room for new placements, taking over the first stored record of each name; nothing changes
  // unless there are more settings than records.
  void UpdateAdsCollection(const std::vector<AdsSetting>& settings);
  // The first record of that name, or a fresh one whose changes are lost.
  AdsData& GetAdsDataByName(std::string_view adsName);

  bool CanShowAds(std::string_view adsName, const AdsSetting& setting) {
    return GetAdsDataByName(adsName).CanShowAds(setting);
  }
  void OnWatchAdsCompleted(std::string_view adsName) { GetAdsDataByName(adsName).OnShowAds(); }
  void ResetAdsCount(std::string_view adsName) { GetAdsDataByName(adsName).adsCount = 0; }
  int GetAdsCooldown(std::string_view adsName, const AdsSetting& setting) {
    return GetAdsDataByName(adsName).GetAdsCooldown(setting);
  }
  int GetAdsCooldownSecond(std::string_view adsName, const AdsSetting& setting) {
    return GetAdsDataByName(adsName).GetAdsCooldownSecond(setting);
  }

  RECORD(adsCollection)

 private:
  AdsData unstored_;
};

// Seconds since 2000-01-01 00:00 UTC, with fractions.
double UtcNow();

class BaseAdsController : public Component {
 public:
  static constexpr char kDataFile[] = "ads_data.dat";

  // Must come before the other record operations.
  void InitAds(std::vector<AdsSetting> settings);

  virtual bool CanShowAds(std::string_view adsName);
  virtual void OnWatchAdsCompleted(std::string_view adsName);
  void ResetAdsCount(std::string_view adsName) { adsDataItemCollection.ResetAdsCount(adsName); }
  int GetAdsCooldown(std::string_view adsName);
  int GetAdsCooldownSecond(std::string_view adsName);
  // The first setting of that name, or the default one.
  AdsSetting GetAdsSettingByName(std::string_view name) const;

  virtual bool IsRewardVideoAdsReady();
  virtual void ShowVideoAds(IAdsInterface::Action onUserEarnedReward, IAdsInterface::Action onAdClosed);
  virtual bool IsInterstitialReady();
  // `OnShowCompleted` runs as soon as the provider has been asked, not when the ad closes.
  virtual void ShowInterstitial(IAdsInterface::Action OnShowCompleted);

  const AdsDataCollection& Records() const { return adsDataItemCollection; }
  // Those of the children found at the start that are still there.
  std::vector<IAdsInterface*> Providers() const;

 protected:
  void Start() override;
  void SaveAdsData();

  std::vector<AdsSetting> adsSettings;
  AdsDataCollection adsDataItemCollection;
  std::string dataPath;

 private:
  IAdsInterface* FirstReady(bool (IAdsInterface::*ready)());
  void ResetData();

  std::vector<Ref<Component>> adsController;
};

}  // namespace mg::Zelt
