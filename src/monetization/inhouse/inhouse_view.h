// The templates of the in-house ad formats, and the controller with its icon as a scene places them.
#pragma once

#include "engine/scene/node.h"

namespace mg::Zelt {

class ZeltAdsController;
class ZeltAdsIcon;
class ZeltInterstitialAds;
class ZeltVideoAds;

ZeltInterstitialAds& BuildZeltInterstitialAds(Node& parent, bool landscape);
ZeltVideoAds& BuildZeltVideoAds(Node& parent, bool landscape);
ZeltAdsIcon& BuildZeltAdsIcon(Node& parent);

// The controller of this scene, and the icon at the end of `iconColumn`.
ZeltAdsController& BuildInHouseAds(Node& scene, Node* iconColumn);

}  // namespace mg::Zelt
