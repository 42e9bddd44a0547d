/*
 * Joins three things: the placement rules of the player's class, the stored view records, and the
 * bridge that shows the ads. The rules are looked up afresh on each call, while the records live
 * in adsDataCollection, which LoadAdsData must fill first. Transitions call ShowInterside, which
 * checks the level and the countdown and leaves the exemptions to ShowInterstitial.
 */
#include "monetization/ads/ads_controller.h"

#include "core/data/data_controller.h"
#include "engine/scene/node.h"
#include "monetization/ads/ad_exemptions.h"
#include "monetization/ads/app_lovin_ads_controller.h"
#include "monetization/ads/player_classify_controller.h"
#include "monetization/ads/string_record_stream.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "services/backend/zelt_analytics.h"
#include "services/firebase/firebase_service_controller.h"

namespace mg {
namespace {

constexpr int kFirstInterstitialLevel = 4;

const AdsSettings& ClassSettings() { return PlayerClassifyController::Instance()->GetAdsSettings(); }

void CountInterstitial() {
  int& shown = Data().GetGameData().AdsFullCount;
  shown = SaturatingAdd(shown, 1);
  // Attribution events by their token alone, without parameters.
  if (shown == 5)
    Service<Attribution>().TrackEvent({.token = FirebaseServiceController::EventToken("interstitials5")});
  // The milestones are tested for equality after the count goes up by one, so each is reported as
  // the count reaches it and not on later ads.
  if (shown == 10)
    Service<Attribution>().TrackEvent({.token = FirebaseServiceController::EventToken("interstitials10")});
}

}  // namespace

void AdsController::LoadAdsData() {
  // A missing or unreadable file gives one blank record for each setting, written at once. The
  // update below then finds equal sizes and changes nothing; it matters for a file from a time
  // with fewer placements.
  if (!ReadAdsData()) ResetData();
  adsDataCollection.UpdateAdsCollection(ClassSettings().adsSettings);
}

bool AdsController::ReadAdsData() {
  const DataFolder& folder = Host::Current().Data();
  if (!folder.Exists(dataPath)) return false;
  try {
    // The collection is assigned only after decoding and parsing have succeeded, so an exception
    // leaves the old one whole until ResetData replaces it.
    adsDataCollection =
        FromJson<AdsDataCollection>(StringRecordStream::Decode(folder.Read(dataPath).value_or("")));
    return true;
  } catch (const std::exception& error) {
    log::Error("Cannot read {}: {}", dataPath, error.what());
    return false;
  }
}

void AdsController::SaveAdsData() {
  Host::Current().Data().Write(dataPath, StringRecordStream::Encode(ToJson(adsDataCollection)));
}

void AdsController::ResetData() {
  adsDataCollection = AdsDataCollection(ClassSettings().adsSettings);
  SaveAdsData();
}

const AdsSetting& AdsController::GetAdsSettingByName(std::string_view name) const {
  return ClassSettings().Find(name);
}

bool AdsController::HasCooldown(std::string_view adsName) {
  return adsDataCollection.HasCooldown(adsName, GetAdsSettingByName(adsName));
}

int AdsController::GetAdsCooldownSecond(std::string_view adsName) {
  return adsDataCollection.GetAdsCooldownSecond(adsName, GetAdsSettingByName(adsName));
}

// The name is taken by value because the routine outlives the call: a view could dangle after the
// first wait.
Routine CooldownOver(std::string adsName) {
  while (AdsController::Instance()->GetAdsCooldownSecond(adsName) > 0) co_await RealSeconds(1);
  co_await Seconds(kSlotSetUpDelay);
}

int AdsController::ViewsLeft(std::string_view adsName) {
  // Called for its side effect: it zeroes an outdated count before the count is read below. With a
  // quota of 5, a count of 3 leaves 2 views and a count of 7 leaves 0.
  HasCooldown(adsName);
  const int quota = GetAdsSettingByName(adsName).adsQuota;
  const int count = std::max(0, GetAdsDataByName(adsName).adsCount);
  return quota > count ? quota - count : 0;
}

void AdsController::OnWatchAdsCompleted(std::string_view adsName) {
  adsDataCollection.OnWatchAdsCompleted(adsName);
  SaveAdsData();
  Service<Analytics>().LogEvent("ads_viewed", {{"source", std::string(adsName)}});
}

void AdsController::ResetAdsCoolDown(std::string_view adsName) {
  adsDataCollection.ResetAdsCoolDown(adsName, GetAdsSettingByName(adsName));
}

void AdsController::ShowInterside() {
  if (Data().Level() < kFirstInterstitialLevel || timeCountDown > 0) return;
  ShowInterstitial();
  isActiveInter = true;
  // The wait starts after every try that gets this far, even if ShowInterstitial held the ad back.
  // With 150 set, the next try comes through after 150 steps of CountDown.
  timeCountDown = timeShowAds;
  // Two countdowns at once would take two off the counter each second.
  countdown_.Stop();
  countdown_ = StartRoutine(CountDown());
}

Routine AdsController::CountDown() {
  while (isActiveInter) {
    co_await Seconds(1);
    timeCountDown = SaturatingAdd(timeCountDown, -1);
    isActiveInter = timeCountDown > 0;
  }
}

void AdsController::ShowInterstitial() {
  // The exemptions and the readiness check come first, so the count and both events cover only ads
  // that were passed on to be shown.
  if (HasPaid() || AdFreeSecondsLeft() > 0 || !IsInterstitialReady()) return;
  appLovinAdsController->ShowInterstitial();
  CountInterstitial();
  ZeltAnalytics::LogEvent("SHOW_INTER");
  Service<Analytics>().LogEvent("SHOW_INTER");
}

bool AdsController::IsInterstitialReady() const { return appLovinAdsController->IsInterstitialAdsReady(); }

void AddAdServices(Node& parent) {
  parent.AddChild("PlayerClassifyController").Add<PlayerClassifyController>();
  auto& bridge = parent.AddChild("AdBridge").Add<AppLovinAdsController>();
  parent.AddChild("AdsController").Add<AdsController>().appLovinAdsController = bridge;
}

}  // namespace mg
