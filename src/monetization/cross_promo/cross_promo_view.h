// The templates of the cross-promotion formats, and the controller with its icon as a scene places them.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class QuorvAdsController;
class QuorvAdsIcon;
class QuorvInterstitialAds;
class QuorvVideoAds;

QuorvInterstitialAds& BuildQuorvInterstitialAds(Node& parent, bool landscape);
QuorvVideoAds& BuildQuorvVideoAds(Node& parent, bool landscape);
QuorvAdsIcon& BuildQuorvAdsIcon(Node& parent);

// The controller, which keeps itself across scenes after the first, and the icon at the end of `iconColumn`.
QuorvAdsController& BuildCrossPromotion(Node& scene, Node* iconColumn);

}  // namespace mg
