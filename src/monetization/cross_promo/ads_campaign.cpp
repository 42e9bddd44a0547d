/*
 * Answers what the campaign records alone do not say: whether the files are stored, which kind
 * they are and whether a campaign is already listed.
 */
#include "monetization/cross_promo/ads_campaign.h"

#include <algorithm>
#include <charconv>

#include "monetization/cross_promo/creative_file.h"

namespace mg {

bool AdsElement::IsAdsAvaiable() const { return creative::IsCached(name); }

std::string AdsElement::GetAdsPath() const { return creative::PathOf(name); }

int AdsElement::TypeNumber() const {
  int number = 0;
  // The whole text must be the number: "6" gives 6, while "6a" and an empty text give 0.
  const auto [end, error] = std::from_chars(type.data(), type.data() + type.size(), number);
  return error == std::errc() && end == type.data() + type.size() ? number : 0;
}

bool AdsCampaign::IsCampaignCached() const {
  return std::ranges::all_of(arrImages, &AdsElement::IsAdsAvaiable);
}

bool AdsCampaignCollection::IsCampaignNew(const AdsCampaign& campaign) const {
  // A known id with another time counts as new.
  return !result || std::ranges::none_of(*result, [&](const AdsCampaign& known) {
    return known.id == campaign.id && known.time == campaign.time;
  });
}

}  // namespace mg
