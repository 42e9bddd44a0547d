/*
 * Keeps a store of in-house ads filled from the service and shows them from it. A login loads the
 * saved store and then requests the campaign; RequestAds records the ads whose files are at hand
 * and queues the others, which one routine downloads in turn and saves. ShowAd takes an ad from
 * the store, opens it through the caller's function, reports the show and requests the campaign
 * again. A static instance allows one controller at a time, and a second one removes itself.
 */
#include "monetization/inhouse/zelt_ads_controller.h"

#include <ranges>

#include "engine/base/signal.h"
#include "engine/scene/stage.h"
#include "monetization/ads/string_record_stream.h"
#include "monetization/cross_promo/creative_file.h"
#include "monetization/inhouse/zelt_formats.h"
#include "services/backend/zelt_core.h"

namespace mg::Zelt {

namespace ZeltAds {

std::string RequestAdsUrl() { return DomainHelper::FormatUrl(DomainHelper::Current().domainAds, "/api/ads"); }

std::string ActionAdUrl() {
  return DomainHelper::FormatUrl(DomainHelper::Current().domainAds, "/api/ads/action");
}

void RequestAdsCampaign(std::function<void(const Campaign&)> onComplete) {
  ZeltClient* client = ZeltClient::GetInstance();
  if (!client) return;
  const auto decoded = [onComplete = std::move(onComplete)](std::optional<Campaign> campaign) {
    // The caller hears of a decoded campaign and nothing else: without a client or a usable reply,
    // onComplete is never called.
    if (campaign && onComplete) onComplete(*campaign);
  };
  client->StartRoutine(client->SendRequest<Campaign>(RequestInfo(RequestAdsUrl(), "GET"), decoded, {}, true));
}

void ActionAds(AdsActionType act, int type, std::string campId, std::function<void()> onComplete) {
  ZeltClient* client = ZeltClient::GetInstance();
  if (!client) return;
  RequestInfo request(ActionAdUrl(), "POST");
  const IRequestResolver<ISerializableObject>& writer = client->GetRequestResolver();
  // The body must be in the request before the request is moved into SendRequest.
  writer.Resolve(request, ActionAdsData(std::move(campId), act, type));
  const auto answered = [onComplete = std::move(onComplete)](std::optional<std::string>) {
    // Unlike the campaign request, this one reports back even when the answer is empty.
    if (onComplete) onComplete();
  };
  client->StartRoutine(client->SendRequest<std::string>(std::move(request), answered, {}, true));
}

}  // namespace ZeltAds

void ZeltAdsController::Awake() {
  if (instance) {
    // The flag keeps Start from connecting this copy to the login, should it still run before the
    // node is gone.
    isCopy_ = true;
    return node().Destroy();
  }
  instance = this;
}

void ZeltAdsController::Start() {
  if (isCopy_) return;
  dataPath = kDataFile;
  // Bound to this controller, so a login after its scene has gone calls nothing.
  ZeltCore& client = ZeltCore::Instance();
  client.OnLoginSuccess.Connect(*this, &ZeltAdsController::LoadAds);
  // The client logs in once, as the game starts, mostly before any scene holds a controller; waiting for
  // the next login would leave the ads unloaded for the whole run.
  if (client.IsLoggedIn()) LoadAds(client);
}

void ZeltAdsController::OnDestroy() {
  // A copy being destroyed must not unregister the controller that came first.
  if (instance.Get() == this) instance = nullptr;
}

void ZeltAdsController::LoadAds(ZeltClient&) {
  // The saved store is read before the request goes out, as reading it later would overwrite what
  // the reply had put in.
  LoadData();
  ZeltAds::RequestAdsCampaign(BoundTo(*this, [this](const Campaign& campaign) { RequestAds(campaign); }));
}

void ZeltAdsController::LoadData() {
  const DataFolder& folder = Host::Current().Data();
  if (!folder.Exists(dataPath)) return;
  try {
    // An empty text leaves the store as it was, and so does a failed parse, which throws before
    // the assignment.
    const std::string text = StringRecordStream::Decode(folder.Read(dataPath).value_or(""));
    if (!text.empty()) adsStore = FromJson<ZeltAdsStore>(text);
  } catch (const std::exception& error) {
    log::Error("Cannot read {}: {}", dataPath, error.what());
  }
}

void ZeltAdsController::SaveZeltAdsData() {
  Host::Current().Data().Write(dataPath, StringRecordStream::Encode(ToJson(adsStore)));
}

// The files arrive one at a time, as the ads of a newer reply replace those still waiting.
void ZeltAdsController::RequestAds(const Campaign& campaign) {
  // An ad stored after its download sees just these two campaign fields, while one already at hand
  // is stored with the whole campaign. A field the store comes to need from the campaign must be
  // copied here too.
  Campaign named;
  named.id = campaign.id;
  named.targetUrl = campaign.targetUrl;
  waiting_.clear();
  // The limit counts entries of the reply, not downloads: of 20 entries the first 14 are looked
  // at, even if some are at hand already.
  for (const AdsItem& item : campaign.ads | std::views::take(kMostAdsTaken)) {
    if (item.IsAdsAvaiable()) {
      adsStore.UpdateAdsData(campaign, item);
    } else if (item.name != arriving_) {
      waiting_.emplace_back(named, item);
    }
  }
  // A running routine looks at the queue again after each file and finds the new entries itself;
  // starting another would download two files at once.
  if (!waiting_.empty() && !downloads_.IsRunning()) downloads_ = StartTask(DownloadAll());
}

Routine ZeltAdsController::DownloadAll() {
  while (!waiting_.empty()) {
    // The entry is taken out before the wait, because RequestAds may clear the queue while the
    // file is arriving.
    auto [campaign, item] = std::move(waiting_.front());
    waiting_.pop_front();
    co_await DownloadFile(std::move(item), std::move(campaign));
  }
}

Routine ZeltAdsController::DownloadFile(AdsItem item, Campaign campaign) {
  // The item and campaign are parameters by value, so they live in the routine and these
  // references hold across the wait below.
  const auto store = [&] {
    adsStore.UpdateAdsData(campaign, item);
    SaveZeltAdsData();
  };
  // An earlier entry of the same name has brought the file already.
  if (item.IsAdsAvaiable()) {
    store();
    co_return;
  }
  // RequestAds compares against this name, so that a reply coming in meanwhile does not queue the
  // same file again.
  arriving_ = item.name;
  co_await creative::Download(item.url, item.name, store);
  arriving_.clear();
}

void ZeltAdsController::ShowAd(ZeltAdsType type, std::function<void(const ZeltAdsData&)> onOpenAd) {
  const std::optional<ZeltAdsData> data = adsStore.GetAdsData(type);
  // The error is built only when somebody listens.
  if (!data && OnAdLoadFailEvent.HasHandlers()) {
    OnAdLoadFailEvent(std::runtime_error(fmt::format("Load Ad {} failed", NameOf(type))));
  }
  if (data) {
    try {
      if (onOpenAd) onOpenAd(*data);
      // This stands inside the try, so an exception from a handler of the opened event is also
      // raised as an open failure.
      OnAdOpenedEvent(*data);
    } catch (const std::exception& error) {
      OnAdOpenFailEvent(*data, error);
    }
    ZeltAds::ActionAds(AdsActionType::Show, static_cast<int>(data->type), data->id);
  }
  // Asked for even when there was no ad, which gives an empty store another chance to fill.
  ZeltAds::RequestAdsCampaign(BoundTo(*this, [this](const Campaign& campaign) { RequestAds(campaign); }));
}

bool ZeltAdsController::IsLandscapeScreen() {
  const Vec2 screen = Host::Current().Device().screenSize;
  // A square screen counts as landscape.
  return screen.x >= screen.y;
}

bool ZeltAdsController::IsVideoRewardAdsReady() {
  return GetAdsData(ZeltAdsType::VideoAdPortrait) || GetAdsData(ZeltAdsType::VideoAdLandscape);
}

bool ZeltAdsController::IsInterstitialAdsReady() {
  return GetAdsData(ZeltAdsType::AdFullPortrait) || GetAdsData(ZeltAdsType::AdFullLandscape);
}

void ZeltAdsController::ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) {
  const ZeltAdsType type = IsLandscapeScreen() ? ZeltAdsType::VideoAdLandscape : ZeltAdsType::VideoAdPortrait;
  ShowAd(type, [this, onUserEarnedReward, onAdClosed](const ZeltAdsData& ad) {
    // The template follows the kind of the ad handed back, not the screen, so the layout fits the
    // creative even if the two differ.
    const bool landscape = ad.type == ZeltAdsType::VideoAdLandscape;
    ZeltVideoAds::Spawn(landscape ? landscapeVideoAdsTemplate : verticalVideoAdsTemplate, ad,
                        onUserEarnedReward, onAdClosed);
  });
}

void ZeltAdsController::ShowInterstitial() {
  const ZeltAdsType type = IsLandscapeScreen() ? ZeltAdsType::AdFullLandscape : ZeltAdsType::AdFullPortrait;
  // ShowAd calls this before it returns, so capturing the bare controller pointer is enough.
  ShowAd(type, [this](const ZeltAdsData& ad) {
    const bool landscape = ad.type == ZeltAdsType::AdFullLandscape;
    ZeltInterstitialAds::Spawn(landscape ? landscapeInterstitialAdsTemplate : verticalInterstitialAdsTemplate,
                               ad);
  });
}

}  // namespace mg::Zelt
