// The replies of the game's servers, as the game reads them: the login, the mail box, a gift code's answer,
// and the two in-house ad services' campaigns. The first byte picks the reply; the rest is its body.
#include <filesystem>

#include "core/records/number_text.h"
#include "monetization/cross_promo/ads_campaign.h"
#include "monetization/inhouse/zelt_ads_records.h"
#include "services/api/gift_code.h"
#include "services/backend/blanks.h"
#include "services/backend/response_resolver.h"
#include "tools/fuzz/fuzz_host.h"

namespace {

using namespace mg;

// Both statics last across inputs, and json must come first because resolver is built on it.
const ResponseResolver& Resolver() {
  static const JsonResonseResolver json;
  static const ResponseResolver resolver(json);
  return resolver;
}

// An empty path passes as no file. The parent is compared as a path, without looking at the disk,
// so a file in a subfolder of the data folder fails too.
void CheckInFolder(const std::string& path) {
  if (!path.empty() && std::filesystem::path(path).parent_path() != Host::Current().Data().Path())
    fuzz::Fail("an ad's file lies outside the data folder");
}

// The results are dropped here: what is tested is that reading the body and stripping the token
// get through any text.
void Login(std::string_view body) {
  if (const auto reply = ZeltSerializer::Deserialize<LoginResponse>(body, Resolver()))
    WithoutBlanks(reply->accessToken);
}

void Mail(std::string_view body) { ZeltSerializer::Deserialize<mg::MailBox>(body, Resolver()); }

void GiftCode(std::string_view body) {
  const auto outcome = ReadGiftCodeReply(body);
  if (const Pack* gift = std::get_if<Pack>(&outcome)) {
    for (const KeyValue& entry : gift->Items) {
      // Text that does not parse counts as 0, so "abc" fails just as "0" and "-3" do, while "5"
      // passes.
      if (TryParseInt(entry.Value).value_or(0) <= 0) fuzz::Fail("a gift of nothing is paid");
    }
  } else if (std::get<std::string>(outcome).empty()) {
    fuzz::Fail("a refusal with no message");
  }
}

void CrossPromotion(std::string_view body) {
  const auto campaigns = ZeltSerializer::Deserialize<AdsCampaignCollection>(body, Resolver());
  if (!campaigns || !campaigns->result) return;
  for (const AdsCampaign& campaign : *campaigns->result) {
    // Called only to run it on fuzzed fields; either answer will do.
    campaigns->IsCampaignNew(campaign);
    for (const AdsElement& element : campaign.arrImages) CheckInFolder(element.GetAdsPath());
  }
}

void InHouseAds(std::string_view body) {
  const auto campaign = ZeltSerializer::Deserialize<Zelt::Campaign>(body, Resolver());
  if (!campaign) return;
  // A fresh store for each input, so that no ad from an earlier one can be returned below.
  Zelt::ZeltAdsStore store;
  for (const Zelt::AdsItem& item : campaign->ads) {
    item.IsAdsAvaiable();
    // Stored whatever the call above answers, so the store meets unavailable ads too.
    store.UpdateAdsData(*campaign, item);
  }
  for (bool landscape : {false, true}) {
    if (const auto ad = store.GetVideoAd(landscape)) CheckInFolder(ad->GetAdsPath());
    if (const auto ad = store.GetInterstitialAd(landscape)) CheckInFolder(ad->GetAdsPath());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fuzz::BootCore();
  // The order and count are part of the corpus format: byte 7 gives 7 % 5 = 2, GiftCode, and a
  // reader added or moved would send saved inputs elsewhere.
  static constexpr void (*kReaders[])(std::string_view) = {Login, Mail, GiftCode, CrossPromotion, InHouseAds};
  kReaders[data[0] % std::size(kReaders)](fuzz::Bytes(data + 1, size - 1));
  return 0;
}
