// The records of the maker's in-house ads service, and the store of the ads at hand: one slot for each kind,
// kept in "zelt_ads_inhouse.dat". A slot counts only while its file is in the data folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/record.h"
#include "services/backend/request_info.h"

namespace mg::Zelt {

enum class ZeltAdsType {
  None = 0,
  Icon = 1,
  Banner = 2,
  Square = 3,
  AdFullPortrait = 4,
  AdFullLandscape = 5,
  VideoAdPortrait = 6,
  VideoAdLandscape = 7,
};
std::string_view NameOf(ZeltAdsType type);

enum class AdsActionType { Show = 1, Click = 2 };

struct AdsItem final : ISerializableObject {
  int type = 0;
  std::string url;
  std::string name;

  bool IsAdsAvaiable() const;
  std::string Serialize() const override { return ToJson(*this); }

  RECORD(type, url, name)
};

// The campaign that the service runs now.
struct Campaign final : ISerializableObject {
  std::string id;
  std::vector<AdsItem> ads;
  std::string targetUrl;

  std::string Serialize() const override { return ToJson(*this); }

  RECORD(id, ads, targetUrl)
};

struct ActionAdsData final : ISerializableObject {
  ActionAdsData() = default;
  ActionAdsData(std::string campId, AdsActionType act, int type)
      : campId(std::move(campId)), act(static_cast<int>(act)), type(type) {}

  std::string campId;
  int act = 0;
  int type = 0;

  std::string Serialize() const override { return ToJson(*this); }

  RECORD(campId, act, type)
};

// One ad in the store.
struct ZeltAdsData {
  std::string id;  // of the campaign
  ZeltAdsType type = ZeltAdsType::None;
  std::string fileName;
  std::string urlRedirect;

  // The file is in the data folder, under a name that may be used.
  bool IsAdsAvaiable() const;
  std::string GetAdsPath() const;

  RECORD(id, type, fileName, urlRedirect)
};

struct ZeltAdsStore {
  ZeltAdsData icon, banner, square, adFullPortrait, adFullLandscape, videoPortrait, videoLandscape;

  // The slot's ad, when its file is at hand.
  std::optional<ZeltAdsData> GetAdsData(ZeltAdsType type) const;
  std::optional<ZeltAdsData> GetIconAd() const { return GetAdsData(ZeltAdsType::Icon); }
  std::optional<ZeltAdsData> GetBannerAd() const { return GetAdsData(ZeltAdsType::Banner); }
  std::optional<ZeltAdsData> GetSquareAd() const { return GetAdsData(ZeltAdsType::Square); }
  std::optional<ZeltAdsData> GetInterstitialAd(bool landscape) const;
  std::optional<ZeltAdsData> GetVideoAd(bool landscape) const;
  // Puts the item into the slot of its kind; an item of another kind changes nothing.
  void UpdateAdsData(const Campaign& campaign, const AdsItem& item);

  RECORD(icon, banner, square, adFullPortrait, adFullLandscape, videoPortrait, videoLandscape)

 private:
  ZeltAdsData* Slot(ZeltAdsType type);
  const ZeltAdsData* Slot(ZeltAdsType type) const;
};

}  // namespace mg::Zelt
