/*
 * Runs cross-promotion from one controller: a routine loads the stored campaign list, replaces it
 * when the server sends a usable reply, and downloads creatives one after another. The show
 * methods work only from what is already cached, so after a failed fetch they go on with the
 * earlier list. Both full-screen kinds gather the two orientations, pick one creative, spawn the
 * template for its orientation and post a show report. `campaigns` is the shared state: it is
 * unset until LoadData runs, and lookups before that return an empty list.
 */
#include "monetization/cross_promo/quorv_ads_controller.h"

#include <stdexcept>

#include "engine/data/percent_encoding.h"
#include "engine/host/random.h"
#include "engine/host/settings.h"
#include "engine/scene/stage.h"
#include "monetization/ads/string_record_stream.h"
#include "monetization/cross_promo/creative_file.h"
#include "monetization/cross_promo/quorv_formats.h"
#include "platform/http.h"
#include "services/backend/domain_helper.h"

namespace mg {
namespace {

int PlatformNumber() {
  return Host::Current().Device().platform == "Android" ? AdsCampaignStatus::kAndroid
                                                        : AdsCampaignStatus::kOtherPlatform;
}

std::string CampaignUrl(std::string_view api) {
  return DomainHelper::FormatUrl(Settings::GetString("campaignHost"), api);
}

// Only the first campaigns of a reply, and the first creatives of each, are kept and downloaded.
void TakeFirst(std::vector<AdsCampaign>& campaigns) {
  // With limits of 8 and 10 a reply leads to at most 80 downloads: of 12 campaigns the last 4 are
  // dropped, and of 11 creatives in one campaign the last one.
  if (campaigns.size() > QuorvAdsController::kMostCampaignsTaken)
    campaigns.resize(QuorvAdsController::kMostCampaignsTaken);
  for (AdsCampaign& campaign : campaigns) {
    if (campaign.arrImages.size() > QuorvAdsController::kMostCreativesTaken)
      campaign.arrImages.resize(QuorvAdsController::kMostCreativesTaken);
  }
}

}  // namespace

std::string QuorvAdsController::GetAdsListUrl() { return CampaignUrl("/api/camp/get"); }

std::string QuorvAdsController::UpdateCampUrl() { return CampaignUrl("/api/camp/update"); }

void QuorvAdsController::Awake() {
  // A later controller gives way to the first. The flag makes its Start skip the fetch, should
  // that still run after Destroy.
  if (instance) {
    isCopy_ = true;
    return node().Destroy();
  }
  instance = this;
  if (!node().IsInside(Stage::Current().Persistent())) Stage::Current().KeepAcrossScenes(node());
}

void QuorvAdsController::Start() {
  if (!isCopy_) fetching_ = StartTask(FetchAds());
}

void QuorvAdsController::OnDestroy() {
  // A destroyed copy must not clear the reference to the controller still in use.
  if (instance.Get() == this) instance = nullptr;
}

Routine QuorvAdsController::FetchAds() {
  co_await Seconds(kFetchDelaySeconds);
  dataPath = kDataFile;
  // Loading comes before the first exit, so `campaigns` holds a value from here on, whatever
  // becomes of the request. The lines below that dereference it rely on this.
  LoadData();
  // Without a campaign server the campaigns of an earlier run stay on offer.
  const std::string address = GetAdsListUrl();
  if (address.empty()) co_return;

  const Completion<HttpResponse> answer;
  Service<Http>().Send(
      {.url = fmt::format("{}?appId={}&os={}", address, PercentEncoded(appKey), PlatformNumber())},
      answer.Callback());
  const HttpResponse response = co_await answer;
  if (!response.Ok()) {
    log::Warning("Cannot fetch the campaigns: {}", response.error);
    co_return;
  }
  AdsCampaignCollection fetched;
  try {
    fetched = FromJson<AdsCampaignCollection>(response.body);
  } catch (const std::exception& error) {
    log::Warning("The campaign server's answer cannot be read: {}", error.what());
    co_return;
  }
  if (!fetched.result) co_return;
  TakeFirst(*fetched.result);

  std::vector<AdsElement> marked;
  for (const AdsCampaign& campaign : *fetched.result) {
    // The comparison needs the old list, so it runs before `campaigns` is overwritten. A campaign
    // is passed over only if it is both known and cached; otherwise all its creatives are marked.
    if (!campaigns->IsCampaignNew(campaign) && campaign.IsCampaignCached()) continue;
    marked.insert(marked.end(), campaign.arrImages.begin(), campaign.arrImages.end());
  }
  campaigns = std::move(fetched);
  // Saved before the downloads, so the list survives if the run ends during them; at the next
  // fetch IsCampaignCached decides what is marked again.
  SaveData();
  co_await DownloadAll(std::move(marked));
}

// Taken by value, so the elements live in the coroutine's frame across each wait. A download
// starts when the one before it has finished.
Routine QuorvAdsController::DownloadAll(std::vector<AdsElement> elements) {
  for (AdsElement& element : elements) co_await creative::Download(element.url, element.name, {});
}

void QuorvAdsController::LoadData() {
  const DataFolder& folder = Host::Current().Data();
  // A missing or unreadable file leaves an empty collection, not an unset one, which FetchAds and
  // SaveData depend on.
  campaigns = AdsCampaignCollection{};
  if (!folder.Exists(dataPath)) return;
  try {
    campaigns =
        FromJson<AdsCampaignCollection>(StringRecordStream::Decode(folder.Read(dataPath).value_or("")));
  } catch (const std::exception& error) {
    log::Error("Cannot read {}: {}", dataPath, error.what());
    campaigns = AdsCampaignCollection{};
  }
}

void QuorvAdsController::SaveData() {
  // A failed write is logged by the folder; the campaigns in memory stay in use for this run.
  Host::Current().Data().Write(dataPath, StringRecordStream::Encode(ToJson(*campaigns)));
}

std::vector<AdsElement> QuorvAdsController::GetAdsElementWithType(std::string_view type) const {
  std::vector<AdsElement> found;
  if (!campaigns || !campaigns->result) return found;
  for (const AdsCampaign& campaign : *campaigns->result) {
    for (const AdsElement& element : campaign.arrImages) {
      if (element.type != type || !element.IsAdsAvaiable()) continue;
      // The campaign's address and id go into the copy handed out, not into the stored element.
      // Later reports take the id from that copy.
      AdsElement& handed = found.emplace_back(element);
      handed.targetUrl = campaign.targetUrl;
      handed.id = campaign.id;
    }
  }
  return found;
}

std::vector<AdsElement> QuorvAdsController::CachedFullScreen(std::string_view landscape,
                                                             std::string_view vertical) const {
  std::vector<AdsElement> found = GetAdsElementWithType(landscape);
  std::ranges::move(GetAdsElementWithType(vertical), std::back_inserter(found));
  return found;
}

bool QuorvAdsController::IsInterstitialAdsReady() {
  return !CachedFullScreen(quorv_type::kLandscapeImage, quorv_type::kVerticalImage).empty();
}

bool QuorvAdsController::IsVideoRewardAdsReady() {
  const bool cached = !CachedFullScreen(quorv_type::kLandscapeVideo, quorv_type::kVerticalVideo).empty();
  // Offline, a cached video counts as ready until ShowVideoAds has used up the run's one offline
  // showing.
  return Host::Current().Device().IsOnline() ? cached : cached && canShowRewardOffline;
}

void QuorvAdsController::ShowInterstitial(Action onIntersAdsClosed) {
  const std::vector<AdsElement> cached =
      CachedFullScreen(quorv_type::kLandscapeImage, quorv_type::kVerticalImage);
  // With nothing cached the callback is not called, so a caller that waits for it should check
  // IsInterstitialAdsReady first.
  if (cached.empty()) return;
  const AdsElement& element = Random::Pick(cached);
  const bool landscape = element.type == quorv_type::kLandscapeImage;
  QuorvInterstitialAds::Spawn(landscape ? landscapeInterstitialAdsTemplate : verticalInterstitialAdsTemplate,
                              element, std::move(onIntersAdsClosed));
  UpdateAdsCampaign(element.id, AdsCampaignStatus::kShow, element.TypeNumber());
}

void QuorvAdsController::ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) {
  if (!Host::Current().Device().IsOnline()) {
    if (!canShowRewardOffline) return;
    canShowRewardOffline = false;
  }
  const std::vector<AdsElement> cached =
      CachedFullScreen(quorv_type::kLandscapeVideo, quorv_type::kVerticalVideo);
  if (cached.empty()) return;
  const AdsElement& element = Random::Pick(cached);
  const bool landscape = element.type == quorv_type::kLandscapeVideo;
  QuorvVideoAds::Spawn(landscape ? landscapeVideoAdsTemplate : verticalVideoAdsTemplate, element,
                       std::move(onUserEarnedReward), std::move(onAdClosed));
  UpdateAdsCampaign(element.id, AdsCampaignStatus::kShow, element.TypeNumber());
}

void QuorvAdsController::LoadRewardedVideo() { throw std::logic_error("not implemented"); }

void QuorvAdsController::LoadInterstitial() { throw std::logic_error("not implemented"); }

void QuorvAdsController::DestroyBanner() { throw std::logic_error("not implemented"); }

void QuorvAdsController::UpdateAdsCampaign(std::string campId, int act, int type) {
  const AdsCampaignStatus status{.appId = appKey,
                                 .deviceId = Host::Current().Device().id,
                                 .campId = std::move(campId),
                                 .os = PlatformNumber(),
                                 .act = act,
                                 .type = type};
  // Serialised at once and handed over by value, so the report does not depend on the ad, which
  // may be closed before the answer comes.
  StartTask(ReportStatus(ToJson(status)));
}

Routine QuorvAdsController::ReportStatus(std::string body) {
  const std::string address = UpdateCampUrl();
  if (address.empty()) co_return;
  const Completion<HttpResponse> answer;
  Service<Http>().Send(HttpRequest::PostJson(address, std::move(body)), answer.Callback());
  const HttpResponse response = co_await answer;
  log::Info("Status Code: {}", response.status);
}

}  // namespace mg
