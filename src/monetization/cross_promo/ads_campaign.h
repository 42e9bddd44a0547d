// The records of the cross-promotion campaign server: the list of campaigns with their creatives, and the
// report of a show or a click. The list is also the content of the cache file "ads_inhouse_data.dat".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/record.h"

namespace mg {

// The kinds of creative, as the server names them. The in-house network numbers its kinds the same way.
namespace quorv_type {
inline constexpr char kIcon[] = "1";
inline constexpr char kVerticalImage[] = "4";
inline constexpr char kLandscapeImage[] = "5";
inline constexpr char kVerticalVideo[] = "6";
inline constexpr char kLandscapeVideo[] = "7";
}  // namespace quorv_type

struct AdsElement {
  std::string type;
  std::string url;   // where the file is downloaded from
  std::string name;  // the file's name in the data folder
  std::string targetUrl;
  std::string id;

  // The file is in the data folder, under a name that may be used.
  bool IsAdsAvaiable() const;
  // Empty for a name that may not be used.
  std::string GetAdsPath() const;
  // The kind as a number; 0 when it is none.
  int TypeNumber() const;

  RECORD(type, url, name, targetUrl, id)
};

struct AdsCampaign {
  std::string id;
  std::string pknId;
  std::string targetUrl;  // what a tap opens
  std::vector<AdsElement> arrImages;
  int64_t time = 0;  // the campaign's version

  bool IsCampaignCached() const;

  RECORD(id, pknId, targetUrl, arrImages, time)
};

struct AdsCampaignCollection {
  int code = 0;
  std::optional<std::vector<AdsCampaign>> result;  // a reply without it lists nothing

  // False when a campaign of the same id and version is known.
  bool IsCampaignNew(const AdsCampaign& campaign) const;

  RECORD(code, result)
};

// What the server is told of a show or a click.
struct AdsCampaignStatus {
  static constexpr int kShow = 1, kClick = 2;
  static constexpr int kAndroid = 1, kOtherPlatform = 2;

  std::string appId;
  std::string deviceId;
  std::string campId;
  int os = kOtherPlatform;
  int act = kShow;
  int type = 0;

  RECORD(appId, deviceId, campId, os, act, type)
};

}  // namespace mg
