// The client of the maker's in-house ads service. After every successful backend login it reads its store,
// asks the service for the campaign and downloads the creatives that are not at hand; the formats show them
// and report shows and clicks through ZeltAds. It lives as long as its scene.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "monetization/inhouse/zelt_ads_records.h"

namespace mg {
class ZeltClient;
}

namespace mg::Zelt {

class ZeltInterstitialAds;
class ZeltVideoAds;

// The kit's interface to a provider of full-screen ads.
class IAdsInterface {
 public:
  using Action = std::function<void()>;

  virtual bool IsVideoRewardAdsReady() = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) = 0;
  virtual bool IsInterstitialAdsReady() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;

 protected:
  ~IAdsInterface() = default;
};

// The two calls of the service. Both need a backend client that has logged in.
namespace ZeltAds {

std::string RequestAdsUrl();
std::string ActionAdUrl();
void RequestAdsCampaign(std::function<void(const Campaign&)> onComplete);
void ActionAds(AdsActionType act, int type, std::string campId, std::function<void()> onComplete = {});

}  // namespace ZeltAds

// An event whose handlers may be added and removed from any thread. The list is never changed in place: a
// change makes a new list, so that an event being raised goes on with the list it began with.
template <class... Args>
class AtomicEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Handlers = std::vector<std::shared_ptr<const Handler>>;

  // Gives back the handler's identity, for Remove.
  const Handler* Add(Handler handler) {
    auto added = std::make_shared<const Handler>(std::move(handler));
    Swap([&](Handlers& list) { list.push_back(added); });
    return added.get();
  }
  void Remove(const Handler* handler) {
    Swap([&](Handlers& list) {
      std::erase_if(list, [&](const auto& held) { return held.get() == handler; });
    });
  }
  bool HasHandlers() const { return !Current()->empty(); }
  void operator()(Args... args) const {
    for (const auto& handler : *Current()) (*handler)(args...);
  }

 private:
  std::shared_ptr<const Handlers> Current() const {
    const std::lock_guard lock(mutex_);
    return handlers_;
  }
  void Swap(const std::function<void(Handlers&)>& change) {
    const std::lock_guard lock(mutex_);
    auto next = std::make_shared<Handlers>(*handlers_);
    change(*next);
    handlers_ = std::move(next);
  }

  mutable std::mutex mutex_;
  std::shared_ptr<const Handlers> handlers_ = std::make_shared<const Handlers>();
};

class ZeltAdsController : public Component, public IAdsInterface {
 public:
  static constexpr char kDataFile[] = "zelt_ads_inhouse.dat";
  // Entries of a reply beyond these are passed over: two of each kind leave room to spare.
  static constexpr size_t kMostAdsTaken = 14;

  Template<ZeltVideoAds> landscapeVideoAdsTemplate, verticalVideoAdsTemplate;
  Template<ZeltInterstitialAds> landscapeInterstitialAdsTemplate, verticalInterstitialAdsTemplate;

  static inline AtomicEvent<const ZeltAdsData&> OnAdClickEvent, OnAdOpenedEvent, OnAdCloseEvent;
  static inline AtomicEvent<const ZeltAdsData&, const std::exception&> OnAdOpenFailEvent;
  static inline AtomicEvent<const std::exception&> OnAdLoadFailEvent;

  static ZeltAdsController* Instance() { return instance; }

  std::optional<ZeltAdsData> GetAdsData(ZeltAdsType type) const { return adsStore.GetAdsData(type); }
  const ZeltAdsStore& Store() const { return adsStore; }
  // Shows the ad of that kind through `onOpenAd`, reports the show and asks for the campaign again.
  void ShowAd(ZeltAdsType type, std::function<void(const ZeltAdsData&)> onOpenAd);
  void OnShowIconAd(std::function<void(const ZeltAdsData&)> onOpenAd) { ShowAd(ZeltAdsType::Icon, onOpenAd); }
  void OnShowBannderAd(std::function<void(const ZeltAdsData&)> onOpenAd) {
    ShowAd(ZeltAdsType::Banner, onOpenAd);
  }
  void OnShowSquareAd(std::function<void(const ZeltAdsData&)> onOpenAd) {
    ShowAd(ZeltAdsType::Square, onOpenAd);
  }
  // Downloads under way or waiting for their turn.
  int Downloading() const { return static_cast<int>(waiting_.size()) + (downloads_.IsRunning() ? 1 : 0); }

  bool IsVideoRewardAdsReady() override;
  void LoadRewardedVideo() override {}
  void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) override;
  bool IsInterstitialAdsReady() override;
  void LoadInterstitial() override {}
  void ShowInterstitial() override;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LoadAds(ZeltClient& client);
  void LoadData();
  void SaveZeltAdsData();
  void RequestAds(const Campaign& campaign);
  Routine DownloadAll();
  Routine DownloadFile(AdsItem item, Campaign campaign);
  static bool IsLandscapeScreen();

  static inline Ref<ZeltAdsController> instance;

  std::string dataPath;
  ZeltAdsStore adsStore;
  bool isCopy_ = false;
  // The ads of the latest reply that are not at hand, each with its campaign but not the campaign's list.
  std::deque<std::pair<Campaign, AdsItem>> waiting_;
  RoutineHandle downloads_;
  std::string arriving_;  // the name of the file being downloaded
};

}  // namespace mg::Zelt
