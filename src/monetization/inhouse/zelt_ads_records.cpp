/*
 * Files each incoming campaign item into the one slot of its kind and hands ads back out by kind.
 * Both directions go through Slot, which turns a kind into the address of a member, so a new kind
 * needs a case there as well as a field. Filling a slot doesn't look at the disk; the test for the
 * file comes at each read, so a slot may hold an ad that the getters don't offer yet.
 */
#include "monetization/inhouse/zelt_ads_records.h"

#include "monetization/cross_promo/creative_file.h"

namespace mg::Zelt {

std::string_view NameOf(ZeltAdsType type) {
  switch (type) {
    case ZeltAdsType::Icon:
      return "Icon";
    case ZeltAdsType::Banner:
      return "Banner";
    case ZeltAdsType::Square:
      return "Square";
    case ZeltAdsType::AdFullPortrait:
      return "AdFullPortrait";
    case ZeltAdsType::AdFullLandscape:
      return "AdFullLandscape";
    case ZeltAdsType::VideoAdPortrait:
      return "VideoAdPortrait";
    case ZeltAdsType::VideoAdLandscape:
      return "VideoAdLandscape";
    case ZeltAdsType::None:
      break;
  }
  return "None";
}

bool AdsItem::IsAdsAvaiable() const { return creative::IsCached(name); }

bool ZeltAdsData::IsAdsAvaiable() const { return creative::IsCached(fileName); }

std::string ZeltAdsData::GetAdsPath() const { return creative::PathOf(fileName); }

ZeltAdsData* ZeltAdsStore::Slot(ZeltAdsType type) {
  // std::as_const picks the const overload; without it this function would call itself forever.
  // Casting const away is sound because this object isn't const here.
  return const_cast<ZeltAdsData*>(std::as_const(*this).Slot(type));
}

const ZeltAdsData* ZeltAdsStore::Slot(ZeltAdsType type) const {
  switch (type) {
    case ZeltAdsType::Icon:
      return &icon;
    case ZeltAdsType::Banner:
      return &banner;
    case ZeltAdsType::Square:
      return &square;
    case ZeltAdsType::AdFullPortrait:
      return &adFullPortrait;
    case ZeltAdsType::AdFullLandscape:
      return &adFullLandscape;
    case ZeltAdsType::VideoAdPortrait:
      return &videoPortrait;
    case ZeltAdsType::VideoAdLandscape:
      return &videoLandscape;
    case ZeltAdsType::None:
      break;
  }
  // None and numbers outside the enum both end here, so callers must test for null.
  return nullptr;
}

std::optional<ZeltAdsData> ZeltAdsStore::GetAdsData(ZeltAdsType type) const {
  const ZeltAdsData* slot = Slot(type);
  // The caller gets a copy, which a later UpdateAdsData leaves as it was.
  return slot && slot->IsAdsAvaiable() ? std::optional(*slot) : std::nullopt;
}

std::optional<ZeltAdsData> ZeltAdsStore::GetInterstitialAd(bool landscape) const {
  return GetAdsData(landscape ? ZeltAdsType::AdFullLandscape : ZeltAdsType::AdFullPortrait);
}

std::optional<ZeltAdsData> ZeltAdsStore::GetVideoAd(bool landscape) const {
  return GetAdsData(landscape ? ZeltAdsType::VideoAdLandscape : ZeltAdsType::VideoAdPortrait);
}

void ZeltAdsStore::UpdateAdsData(const Campaign& campaign, const AdsItem& item) {
  // item.type is a plain int from the service: 2 fills banner, while 0 or 9 finds no slot. The
  // stored address is the campaign's targetUrl, not the item's own url.
  if (ZeltAdsData* slot = Slot(static_cast<ZeltAdsType>(item.type))) {
    *slot = {campaign.id, static_cast<ZeltAdsType>(item.type), item.name, campaign.targetUrl};
  }
}

}  // namespace mg::Zelt
