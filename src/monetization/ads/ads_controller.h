// Keeps the count and the cool-down of every ad placement, in "ads_data.dat", and paces the interstitials.
// A placement without a setting or a record never fails: it gets the defaults.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "monetization/ads/ads_data.h"

namespace mg {

class AppLovinAdsController;

class AdsController : public Singleton<AdsController> {
 public:
  Ref<AppLovinAdsController> appLovinAdsController;
  int timeShowAds = 150;  // game seconds between interstitials
  // Orders served, ways home from the board and visits to the renovation menu, and level-ups taken with
  // single rewards, counted for the interstitial conditions. Nothing shows by them.
  int currentToMapCount = 0;
  int currentDoneLevelCount = 0;

  // After the save and the player classes, since the placements depend on both.
  void LoadAdsData();
  void SaveAdsData();
  void ResetData();

  const AdsSetting& GetAdsSettingByName(std::string_view name) const;
  AdsData& GetAdsDataByName(std::string_view name) { return adsDataCollection.GetAdsDataByName(name); }
  // Also forgets a count whose last view is more than 18 hours old.
  bool HasCooldown(std::string_view adsName);
  int GetAdsCooldownSecond(std::string_view adsName);
  // The quota less the count, once an old count is forgotten. Never negative.
  int ViewsLeft(std::string_view adsName);
  // Counts the view, writes the file and reports it.
  void OnWatchAdsCompleted(std::string_view adsName);
  // These two reach the file with the next write.
  void ResetAdsCount(std::string_view adsName) { adsDataCollection.ResetAdsCount(adsName); }
  void ResetAdsCoolDown(std::string_view adsName);

  // The try for an interstitial that a transition makes; most are skipped.
  void ShowInterside();
  void ShowInterstitial();
  bool IsInterstitialReady() const;

 private:
  void OnRegistration() override { dataPath = "ads_data.dat"; }
  bool ReadAdsData();
  Routine CountDown();

  AdsDataCollection adsDataCollection;
  std::string dataPath;  // in the data folder
  int timeCountDown = 0;
  bool isActiveInter = false;
  RoutineHandle countdown_;
};

// Game seconds between a video slot's cool-down ending, or midnight renewing it, and its new set-up.
inline constexpr double kSlotSetUpDelay = 1.25;
// Waits out the placement's cool-down, in real seconds, and then the slot's set-up delay.
Routine CooldownOver(std::string adsName);

// Adds the long-lived objects behind the ads: this one, the player classes and the bridge.
void AddAdServices(Node& parent);

}  // namespace mg
