/*
 * Decides whether an ad placement may show now, by holding its stored view count and last-view
 * stamp against the quota and cool-down set for it, and passes show requests to the first child
 * provider that is ready. InitAds joins the given settings with the records read from disk; the
 * queries then look up record and setting by the same placement name. A finished view goes through
 * OnWatchAdsCompleted, which counts it, stamps it and writes the file. Showing and record keeping
 * are separate: the show methods here neither check nor change a placement's record.
 */
#include "monetization/inhouse/base_ads_controller.h"

#include <algorithm>
#include <limits>

#include "core/records/number_text.h"
#include "engine/host/host.h"
#include "engine/scene/node.h"
#include "monetization/ads/string_record_stream.h"

namespace mg::Zelt {
namespace {

// Fractions are cut off after the clamp, and the upper bound keeps the cast to int defined for
// huge values.
int AtLeastOne(double seconds) {
  return static_cast<int>(std::clamp<double>(seconds, 1, std::numeric_limits<int>::max()));
}

}  // namespace

double UtcNow() { return Host::Current().Clock().UtcNow() - DateTime(2000, 1, 1); }

bool AdsData::CanShowAds(const AdsSetting& setting) {
  const double now = UtcNow();
  // A view stamped in the future, as after the clock was set back, counts as one now: else its cooldown would
  // last until the clock caught up.
  adsTimeStamp = std::min(adsTimeStamp, now);
  const double elapsed = now - adsTimeStamp;
  // The 18 hours run from the last view, not from midnight: a used-up quota of 3 opens again once
  // more than 64800 seconds have passed without a view.
  if (elapsed > kCountLifeSeconds) adsCount = 0;
  // The comparison is strict, so with a cool-down of 1800 a view exactly 1800 seconds later is
  // still refused. A new record has stamp 0, which puts its last view in 2000 and lets the first
  // view through.
  return adsCount < setting.adsQuota && elapsed > setting.adsCooldown;
}

void AdsData::OnShowAds() {
  adsCount = SaturatingAdd(adsCount, 1);
  adsTimeStamp = UtcNow();
}

int AdsData::GetAdsCooldown(const AdsSetting& setting) const {
  // The cap covers a stamp in the future: 600 seconds ahead with a cool-down of 1800 would give
  // 2400, but counts as 1800, so 30 minutes. Minutes are rounded down, 90 seconds left giving 1.
  return AtLeastOne(std::min<double>(adsTimeStamp + setting.adsCooldown - UtcNow(), setting.adsCooldown) /
                    60);
}

int AdsData::GetAdsCooldownSecond(const AdsSetting& setting) const {
  return AtLeastOne(std::min<double>(adsTimeStamp + setting.adsCooldown - UtcNow(), setting.adsCooldown));
}

AdsDataCollection::AdsDataCollection(const std::vector<AdsSetting>& settings) {
  for (const AdsSetting& setting : settings) adsCollection.emplace_back(setting.adsName);
}

void AdsDataCollection::UpdateAdsCollection(const std::vector<AdsSetting>& settings) {
  if (adsCollection.size() >= settings.size()) return;
  std::vector<AdsData> fresh = AdsDataCollection(settings).adsCollection;
  for (AdsData& record : fresh) {
    // With records a, b and settings b, c, d, the result is b with its old count, then new c and
    // d; a is dropped.
    const auto stored = std::ranges::find(adsCollection, record.adsName, &AdsData::adsName);
    if (stored != adsCollection.end()) record = *stored;
  }
  adsCollection = std::move(fresh);
}

AdsData& AdsDataCollection::GetAdsDataByName(std::string_view adsName) {
  const auto found = std::ranges::find(adsCollection, adsName, &AdsData::adsName);
  if (found != adsCollection.end()) return *found;
  // Cleared on each miss, so that a view counted for one unknown name does not show up under the
  // next. The reference stays outside adsCollection and is never saved.
  unstored_ = AdsData();
  return unstored_;
}

void BaseAdsController::Start() {
  dataPath = kDataFile;
  adsController.clear();
  for (Node* child : node().Children()) {
    for (const auto& component : child->Components()) {
      if (dynamic_cast<IAdsInterface*>(component.get())) {
        adsController.emplace_back(component.get());
        // One provider per child: further ones on the same node are passed over.
        break;
      }
    }
  }
}

std::vector<IAdsInterface*> BaseAdsController::Providers() const {
  std::vector<IAdsInterface*> providers;
  for (const Ref<Component>& provider : adsController) {
    // Start kept just the components that passed this cast, so it cannot give null here.
    if (Component* alive = provider) providers.push_back(dynamic_cast<IAdsInterface*>(alive));
  }
  return providers;
}

void BaseAdsController::InitAds(std::vector<AdsSetting> settings) {
  // Settings may arrive before Start has set the path.
  if (dataPath.empty()) dataPath = kDataFile;
  adsSettings = std::move(settings);
  const DataFolder& folder = Host::Current().Data();
  bool read = false;
  if (folder.Exists(dataPath)) {
    try {
      adsDataItemCollection =
          FromJson<AdsDataCollection>(StringRecordStream::Decode(folder.Read(dataPath).value_or("")));
      read = true;
    } catch (const std::exception& error) {
      log::Error("Cannot read {}: {}", dataPath, error.what());
    }
  }
  // A missing or unreadable file is replaced at once by new records built from adsSettings, which
  // therefore has to be assigned before this point.
  if (!read) ResetData();
  adsDataItemCollection.UpdateAdsCollection(adsSettings);
}

void BaseAdsController::ResetData() {
  adsDataItemCollection = AdsDataCollection(adsSettings);
  SaveAdsData();
}

void BaseAdsController::SaveAdsData() {
  Host::Current().Data().Write(dataPath, StringRecordStream::Encode(ToJson(adsDataItemCollection)));
}

AdsSetting BaseAdsController::GetAdsSettingByName(std::string_view name) const {
  const auto found = std::ranges::find(adsSettings, name, &AdsSetting::adsName);
  return found != adsSettings.end() ? *found : AdsSetting();
}

bool BaseAdsController::CanShowAds(std::string_view adsName) {
  return adsDataItemCollection.CanShowAds(adsName, GetAdsSettingByName(adsName));
}

void BaseAdsController::OnWatchAdsCompleted(std::string_view adsName) {
  adsDataItemCollection.OnWatchAdsCompleted(adsName);
  SaveAdsData();
}

int BaseAdsController::GetAdsCooldown(std::string_view adsName) {
  return adsDataItemCollection.GetAdsCooldown(adsName, GetAdsSettingByName(adsName));
}

int BaseAdsController::GetAdsCooldownSecond(std::string_view adsName) {
  return adsDataItemCollection.GetAdsCooldownSecond(adsName, GetAdsSettingByName(adsName));
}

IAdsInterface* BaseAdsController::FirstReady(bool (IAdsInterface::*ready)()) {
  for (IAdsInterface* provider : Providers()) {
    // Providers are asked in the order of the child nodes, so an earlier child takes precedence.
    if ((provider->*ready)()) return provider;
  }
  return nullptr;
}

bool BaseAdsController::IsRewardVideoAdsReady() {
  return FirstReady(&IAdsInterface::IsVideoRewardAdsReady) != nullptr;
}

void BaseAdsController::ShowVideoAds(IAdsInterface::Action onUserEarnedReward,
                                     IAdsInterface::Action onAdClosed) {
  // With no provider ready, neither callback is called.
  if (IAdsInterface* provider = FirstReady(&IAdsInterface::IsVideoRewardAdsReady))
    provider->ShowVideoAds(std::move(onUserEarnedReward), std::move(onAdClosed));
}

bool BaseAdsController::IsInterstitialReady() {
  return FirstReady(&IAdsInterface::IsInterstitialAdsReady) != nullptr;
}

void BaseAdsController::ShowInterstitial(IAdsInterface::Action OnShowCompleted) {
  IAdsInterface* provider = FirstReady(&IAdsInterface::IsInterstitialAdsReady);
  if (!provider) return;
  provider->ShowInterstitial();
  if (OnShowCompleted) OnShowCompleted();
}

}  // namespace mg::Zelt
