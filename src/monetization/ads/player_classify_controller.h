// Sorts the player into one of seven classes, by the money spent and below that by level. The class chooses
// the quotas and cool-downs of the ad placements.
#pragma once

#include "engine/scene/component.h"
#include "monetization/ads/ads_data.h"

namespace mg {

struct PlayerClassifyData {
  std::vector<float> moneyThreshold = {0.99f, 9.99f, 19.99f};  // US dollars, for classes 4 to 6
  std::vector<int> LevelThresholds = {7, 15, 21};              // for classes 1 to 3
  std::vector<AdsSettings> adsSettingsCollection;              // by class

  RECORD(moneyThreshold, LevelThresholds, adsSettingsCollection)
};

class PlayerClassifyController : public Singleton<PlayerClassifyController> {
 public:
  void LoadData();
  // From 0 to 6, as of this moment.
  int GetPlayerClassifyLevel() const;
  // From 1 to 7, for the mails.
  int GetPlayerType() const { return GetPlayerClassifyLevel() + 1; }
  // Empty until the table is loaded.
  const AdsSettings& GetAdsSettings() const;

 private:
  PlayerClassifyData playerClassifyData;
};

}  // namespace mg
