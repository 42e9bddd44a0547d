// The templates of the in-house ad formats, and the controller with its icon as a scene places them.
#pragma once

#include "engine/scene/node.h"
#include "monetization/cross_promo/ad_screen_view.h"

namespace mg::Zelt {

class ZeltAdsController;
class ZeltAdsIcon;
class ZeltInterstitialAds;
class ZeltVideoAds;

ZeltInterstitialAds& BuildZeltInterstitialAds(Node& parent, bool landscape);
ZeltVideoAds& BuildZeltVideoAds(Node& parent, bool landscape);
ZeltAdsIcon& BuildZeltAdsIcon(Node& parent, Vec2 size = kAdIconSize);

// The controller of this scene, and the icon at the end of `iconColumn`, a column or a row of buttons.
ZeltAdsController& BuildInHouseAds(Node& scene, Node* iconColumn, Vec2 iconSize = kAdIconSize);

}  // namespace mg::Zelt
