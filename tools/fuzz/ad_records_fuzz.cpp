// The ad networks' files in the data folder: a string in the binary record stream, holding the JSON of the
// views counted, of the in-house ads kept and of the cross-promotion campaigns.
#include <filesystem>

#include "monetization/ads/ads_data.h"
#include "monetization/ads/string_record_stream.h"
#include "monetization/cross_promo/ads_campaign.h"
#include "monetization/inhouse/base_ads_controller.h"
#include "monetization/inhouse/zelt_ads_records.h"
#include "tools/fuzz/fuzz_host.h"

namespace {

using namespace mg;

// One setting keeps the default quota and cooldown, the other has a quota of 3 and a cooldown of
// 60, so the parsed views meet both kinds.
void UseViews(const std::string& text) {
  auto views = FromJson<AdsDataCollection>(text);
  const std::vector<AdsSetting> settings{{.adsName = "a"},
                                         {.adsName = "b", .adsQuota = 3, .adsCooldown = 60}};
  views.UpdateAdsCollection(settings);
  for (const AdsSetting& setting : settings) {
    if (views.GetAdsCooldownSecond(setting.adsName, setting) < 0) fuzz::Fail("a cooldown below zero");
    // The answer is dropped; the call is made only to run it on fuzzed records.
    views.HasCooldown(setting.adsName, setting);
  }
}

// The in-house ads count their views in a file of the same kind, by rules of their own.
void UseInHouseViews(const std::string& text) {
  auto views = FromJson<Zelt::AdsDataCollection>(text);
  const std::vector<Zelt::AdsSetting> settings{{"a", 1, 60}, {"b", 3, 600}};
  views.UpdateAdsCollection(settings);
  for (const Zelt::AdsSetting& setting : settings) {
    // The bound is stricter than in UseViews: zero already fails here.
    if (views.GetAdsCooldownSecond(setting.adsName, setting) < 1)
      fuzz::Fail("an in-house cooldown below a second");
    views.GetAdsCooldown(setting.adsName, setting);
    views.CanShowAds(setting.adsName, setting);
    views.OnWatchAdsCompleted(setting.adsName);
  }
}

void UseStore(const std::string& text) {
  const auto store = FromJson<Zelt::ZeltAdsStore>(text);
  for (bool landscape : {false, true}) {
    store.GetInterstitialAd(landscape);
    store.GetVideoAd(landscape);
  }
  store.GetIconAd();
}

void UseCampaigns(const std::string& text) {
  const auto campaigns = FromJson<AdsCampaignCollection>(text);
  // A reply may parse and still hold no list of campaigns.
  if (!campaigns.result) return;
  for (const AdsCampaign& campaign : *campaigns.result) {
    campaigns.IsCampaignNew(campaign);
    campaign.IsCampaignCached();
    for (const AdsElement& element : campaign.arrImages) {
      const std::string path = element.GetAdsPath();
      // The file must sit directly in the data folder: a path in a subfolder fails just like one
      // outside. An empty path is let through.
      if (!path.empty() && std::filesystem::path(path).parent_path() != Host::Current().Data().Path())
        fuzz::Fail("a creative's file lies outside the data folder");
      element.TypeNumber();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TheHost();
  std::string text;
  try {
    // Bytes that are no record stream are an expected refusal, reported as a runtime_error, and
    // end this input quietly.
    text = StringRecordStream::Decode(fuzz::Bytes(data, size));
  } catch (const std::runtime_error&) {
    return 0;
  }
  // What is compared is the decoded text after one more round trip, not the input's bytes.
  if (StringRecordStream::Decode(StringRecordStream::Encode(text)) != text)
    fuzz::Fail("the stream does not read back");
  // Each reader has its own try, so a text that one refuses still reaches the others. Only
  // JsonError counts as a refusal; another exception escapes and stops the fuzzer.
  for (void (*use)(const std::string&) : {UseViews, UseInHouseViews, UseStore, UseCampaigns}) {
    try {
      use(text);
    } catch (const JsonError&) {
    }
  }
  return 0;
}
