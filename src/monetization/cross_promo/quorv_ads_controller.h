// The cross-promotion network, which advertises the maker's other games. Shortly after it starts, once a
// run, it fetches the campaigns, keeps them in "ads_inhouse_data.dat", downloads their creatives into the
// data folder, and hands the cached ones to the icon and the two full-screen formats. Shows and clicks are
// reported to the campaign server.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "monetization/cross_promo/ads_campaign.h"
#include "monetization/cross_promo/ads_interface.h"

namespace mg {

class QuorvInterstitialAds;
class QuorvVideoAds;

class QuorvAdsController : public Component, public IAdsInterface {
 public:
  static constexpr char kDataFile[] = "ads_inhouse_data.dat";
  static constexpr double kFetchDelaySeconds = 4;  // of game time
  // What is taken of a reply: a few campaigns, and two creatives of each kind in each.
  static constexpr size_t kMostCampaignsTaken = 8;
  static constexpr size_t kMostCreativesTaken = 10;

  // Empty while no campaign server is set.
  static std::string GetAdsListUrl();
  static std::string UpdateCampUrl();

  std::string appKey;
  Template<QuorvVideoAds> landscapeVideoAdsTemplate, verticalVideoAdsTemplate;
  Template<QuorvInterstitialAds> landscapeInterstitialAdsTemplate, verticalInterstitialAdsTemplate;

  // The controller that started first in this run; null before.
  static QuorvAdsController* Instance() { return instance; }

  // The cached creatives of that kind, each given its campaign's address and id.
  std::vector<AdsElement> GetAdsElementWithType(std::string_view type) const;
  // Null until the cache file has been read.
  const std::optional<AdsCampaignCollection>& Campaigns() const { return campaigns; }
  bool IsFetching() const { return fetching_.IsRunning(); }

  void InitAds(bool) override {}
  bool IsVideoRewardAdsReady() override;
  void LoadRewardedVideo() override;
  void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) override;
  bool IsInterstitialAdsReady() override;
  void LoadInterstitial() override;
  void ShowInterstitial(Action onIntersAdsClosed) override;
  void ShowBanner() override {}
  void HideBanner() override {}
  void DestroyBanner() override;
  bool IsBannerShowwed() override { return false; }

  // Tells the server of a show (1) or a click (2) of a creative.
  void UpdateAdsCampaign(std::string campId, int act, int type);

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  Routine FetchAds();
  Routine DownloadAll(std::vector<AdsElement> elements);
  Routine ReportStatus(std::string body);
  void LoadData();
  void SaveData();
  std::vector<AdsElement> CachedFullScreen(std::string_view landscape, std::string_view vertical) const;

  static inline Ref<QuorvAdsController> instance;

  std::optional<AdsCampaignCollection> campaigns;
  std::string dataPath;  // in the data folder; empty until the fetch has begun
  bool canShowRewardOffline = true;
  bool isCopy_ = false;
  RoutineHandle fetching_;
};

}  // namespace mg
