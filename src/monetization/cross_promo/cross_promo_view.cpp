/*
 * Puts the network's formats together from the shared ad parts: each builder makes the screen or
 * tile, adds the component, fills its fields and connects the taps. The full-screen formats are
 * handed to the controller as functions, so an ad is built only when one of them is called.
 * BuildCrossPromotion sets up the controller and, where there is a column for it, the icon.
 */
#include "monetization/cross_promo/cross_promo_view.h"

#include "engine/host/settings.h"
#include "engine/text/localization.h"
#include "monetization/cross_promo/ad_screen_view.h"
#include "monetization/cross_promo/quorv_ads_controller.h"
#include "monetization/cross_promo/quorv_formats.h"

namespace mg {

QuorvInterstitialAds& BuildQuorvInterstitialAds(Node& parent, bool landscape) {
  AdScreen screen =
      BuildAdScreen(parent, landscape ? "QuorvInterstitialLandscape" : "QuorvInterstitial", landscape);
  auto& ads = screen.root.Add<QuorvInterstitialAds>();
  ads.adsImage = AddScreenPicture(screen);
  ads.closeBtn = screen.close.node();
  // This format counts down without showing it.
  screen.countdown.SetActive(false);
  screen.creative.OnClick(ads, &QuorvInterstitialAds::OnClickAds);
  // The install button is not connected here and stays hidden, as the shared screen leaves it.
  screen.close.OnClick(ads, &QuorvInterstitialAds::OnClickClose);
  return ads;
}

QuorvVideoAds& BuildQuorvVideoAds(Node& parent, bool landscape) {
  AdScreen screen = BuildAdScreen(parent, landscape ? "QuorvVideoLandscape" : "QuorvVideo", landscape);
  auto& ads = screen.root.Add<QuorvVideoAds>();
  ads.videoPlayer = AddScreenVideo(screen);
  ads.closeBtn = screen.close.node();
  ads.installBtn = screen.install.node();
  ads.countDownText = screen.seconds;
  // The ring and the seconds are parts of one countdown, so the component has to keep both in
  // step.
  ads.countDownCircle = screen.ring;
  screen.creative.OnClick(ads, &QuorvVideoAds::OnClickAds);
  // The install button and the creative share one handler, so a tap on either does the same.
  screen.install.OnClick(ads, &QuorvVideoAds::OnClickAds);
  screen.close.OnClick(ads, &QuorvVideoAds::OnClickClose);
  return ads;
}

QuorvAdsIcon& BuildQuorvAdsIcon(Node& parent) {
  const AdIconTile icon = BuildAdIconTile(parent, "CrossPromoIcon", Key("txt_promo_more_games"));
  // Goes on the holder because the tile starts hidden, and a component on the tile would be
  // inactive along with it.
  auto& component = icon.holder.Add<QuorvAdsIcon>();
  component.adsImage = icon.picture;
  icon.tile.OnClick(component, &QuorvAdsIcon::OnClickAds);
  return component;
}

QuorvAdsController& BuildCrossPromotion(Node& scene, Node* iconColumn) {
  auto& controller = scene.AddChild("QuorvAdsController").Add<QuorvAdsController>();
  controller.appKey = Settings::GetString("appId");
  // The return type is spelled out because a lambda would otherwise deduce a plain value and try
  // to copy the component. It captures nothing, so it stays valid after this function returns.
  controller.landscapeInterstitialAdsTemplate = [](Node& parent) -> QuorvInterstitialAds& {
    return BuildQuorvInterstitialAds(parent, true);
  };
  controller.verticalInterstitialAdsTemplate = [](Node& parent) -> QuorvInterstitialAds& {
    return BuildQuorvInterstitialAds(parent, false);
  };
  controller.landscapeVideoAdsTemplate = [](Node& parent) -> QuorvVideoAds& {
    return BuildQuorvVideoAds(parent, true);
  };
  controller.verticalVideoAdsTemplate = [](Node& parent) -> QuorvVideoAds& {
    return BuildQuorvVideoAds(parent, false);
  };
  // A null column is allowed: the scene then gets the controller without an icon.
  if (iconColumn) BuildQuorvAdsIcon(*iconColumn);
  return controller;
}

}  // namespace mg
