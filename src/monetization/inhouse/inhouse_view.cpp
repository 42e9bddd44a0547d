/*
 * Builds the node trees of the in-house ad formats and ties their buttons, texts and pictures to
 * the components that run them. The interstitial and the video both start from the shared ad
 * screen, add their own creative and then go through Wire for the parts they have in common.
 * BuildInHouseAds creates the controller and hands it these builders as templates, so that no
 * full-screen ad is built until one is shown.
 */
#include "monetization/inhouse/inhouse_view.h"

#include "engine/text/localization.h"
#include "monetization/cross_promo/ad_screen_view.h"
#include "monetization/inhouse/zelt_ads_controller.h"
#include "monetization/inhouse/zelt_formats.h"

namespace mg::Zelt {
namespace {

void Wire(ZeltFullScreen& ads, const AdScreen& screen) {
  ads.closeBtn = screen.close.node();
  ads.countDownText = screen.seconds;
  ads.countDownCircle = screen.ring;
  screen.creative.OnClick(ads, &ZeltFullScreen::OnClickAds);
  // The capture refers to the component itself, not to the parameter, so it stays valid after Wire
  // returns for as long as the component lives.
  screen.close.OnClick(ads, [&ads] { ads.OnClickClose(); });
}

}  // namespace

ZeltInterstitialAds& BuildZeltInterstitialAds(Node& parent, bool landscape) {
  AdScreen screen =
      BuildAdScreen(parent, landscape ? "ZeltInterstitialLandscape" : "ZeltInterstitial", landscape);
  auto& ads = screen.root.Add<ZeltInterstitialAds>();
  ads.adsImage = AddScreenPicture(screen);
  Wire(ads, screen);
  return ads;
}

ZeltVideoAds& BuildZeltVideoAds(Node& parent, bool landscape) {
  AdScreen screen = BuildAdScreen(parent, landscape ? "ZeltVideoLandscape" : "ZeltVideo", landscape);
  auto& ads = screen.root.Add<ZeltVideoAds>();
  ads.videoPlayer = AddScreenVideo(screen);
  ads.installBtn = screen.install.node();
  // The install button leads to the same click handler that Wire gives the creative.
  screen.install.OnClick(ads, &ZeltVideoAds::OnClickAds);
  Wire(ads, screen);
  return ads;
}

ZeltAdsIcon& BuildZeltAdsIcon(Node& parent, Vec2 size) {
  const AdIconTile icon = BuildAdIconTile(parent, "InHouseIcon", Key("txt_promo_try"), size);
  auto& component = icon.holder.Add<ZeltAdsIcon>();
  component.adsImage = icon.picture;
  // The component sits on the holder while the tile takes the tap, so the click has to be passed
  // on.
  icon.tile.OnClick(component, &ZeltAdsIcon::OnClickAds);
  return component;
}

ZeltAdsController& BuildInHouseAds(Node& scene, Node* iconColumn, Vec2 iconSize) {
  auto& controller = scene.AddChild("ZeltAdsController").Add<ZeltAdsController>();
  // The four templates capture nothing but fix the orientation, so the controller can call them
  // long after this function has returned.
  controller.landscapeInterstitialAdsTemplate = [](Node& parent) -> ZeltInterstitialAds& {
    return BuildZeltInterstitialAds(parent, true);
  };
  controller.verticalInterstitialAdsTemplate = [](Node& parent) -> ZeltInterstitialAds& {
    return BuildZeltInterstitialAds(parent, false);
  };
  controller.landscapeVideoAdsTemplate = [](Node& parent) -> ZeltVideoAds& {
    return BuildZeltVideoAds(parent, true);
  };
  controller.verticalVideoAdsTemplate = [](Node& parent) -> ZeltVideoAds& {
    return BuildZeltVideoAds(parent, false);
  };
  if (iconColumn) BuildZeltAdsIcon(*iconColumn, iconSize);
  return controller;
}

}  // namespace mg::Zelt
