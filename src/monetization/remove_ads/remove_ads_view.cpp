/*
 * Builds the icon, the panel and the popup of the ad-free offer and connects their buttons. The
 * icon and the panel each carry a countdown pill, which a small component shows while ad-free time
 * is left. The panel has a live and a greyed video button in one place, and its Start picks which
 * is seen.
 */
#include "core/widgets/countdown_label.h"
#include "engine/draw/particles.h"
#include "engine/text/localization.h"
#include "monetization/ads/ad_exemptions.h"
#include "monetization/remove_ads/remove_ads.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr Vec2 kWatchSize{440, 132};

// Shows its pill for as long as the interstitials are held back.
class AdFreeTimer : public Component {
 public:
  Ref<Node> pill;

 private:
  // Asked at each update, so the pill appears once a video has been granted and goes when the
  // seconds run out, with no message needed.
  void Update() override { pill->SetActive(AdFreeSecondsLeft() > 0); }
};

// The component sits on the parent and not on the pill, so hiding the pill leaves the component's
// own node active to show it again. The label gets the function and not a number, and so reads the
// same source as the component.
Node& AddAdFreeTimer(Node& parent, float width) {
  Label& label = theme::TimerPill(parent, width);
  ShowCountdown(label, AdFreeSecondsLeft, CountdownLabel::Format::Short);
  // Hidden from the start, so that no empty countdown shows before the first update.
  Node& pill = label.node().Parent()->SetActive(false);
  parent.Add<AdFreeTimer>().pill = pill;
  return pill;
}

Node& AddPicture(Node& body, std::string_view sprite, float size) {
  // Half the size plus 20 keeps the picture's upper edge 20 below the top at either size: 420 is
  // centred at 230 and 260 at 150.
  Node& holder = body.AddChild("Picture").Anchor(anchor::kTop).At(0, size / 2 + 20);
  theme::Rays(holder, size * 1.35f);
  theme::Picture(holder, sprite, Vec2(size));
  theme::Sparkles(holder, Vec2(size));
  return holder;
}

Button& AddWatchButton(Node& body, std::string name, const char* caption) {
  Button& button =
      theme::PriceButton(body, std::move(name), "ui_video", Key(caption), theme::Tone::Blue, kWatchSize);
  // The button is 132 high and centred 84 above the lower edge, so 18 stay free beneath it.
  button.node().Anchor(anchor::kBottom).At(0, -84);
  return button;
}

}  // namespace

RemoveAdsIcon& BuildRemoveAdsIcon(Node& parent) {
  // The slot leaves room in the column for the countdown that hangs below the tile, clear of its caption.
  Node& slot = parent.AddChild("RemoveAdsSlot").Sized(150, 206);
  Button& button = theme::TileButton(slot, "RemoveAds", "ui_no_ads", Key("txt_remove_ads_icon"), {150, 160});
  button.node().Anchor(anchor::kTop).Pivot(anchor::kTop);
  // The component is on the slot and not on the tile, so switching it off hides the tile and its
  // countdown together.
  auto& icon = slot.Add<RemoveAdsIcon>();
  button.OnClick(icon, &RemoveAdsIcon::OnClick);
  // The pill is centred 186 down the slot, 26 below the tile's lower edge at 160.
  AddAdFreeTimer(slot, 146).Anchor(anchor::kBottom).At(4, -20);
  return icon;
}

RemoveAdsPanel& BuildRemoveAdsPanel(Node& parent) {
  const Popup popup = theme::Popup(parent, "RemoveAdsPanel", Key("txt_remove_ads"), {900, 1120});
  auto& panel = popup.root.Add<RemoveAdsPanel>();
  // The pill belongs to the picture's holder. At 226 below its centre it straddles the picture's
  // lower edge, which is at 210.
  AddAdFreeTimer(AddPicture(popup.body, "sleeping_set", 420), 190).At(0, 226);
  // The minutes come from the constant, so the text follows when the length of the offer changes.
  theme::Write(popup.body, Loc("txt_remove_ads_offer", kAdFreeMinutes), theme::kHeading)
      .node()
      .Top(130, 500, 20);
  theme::Write(popup.body, Key("txt_remove_ads_note"), theme::kNote.Sized(33)).node().Top(150, 640, 30);

  panel.watchAdsBtn = AddWatchButton(popup.body, "Watch", "txt_video_watch")
                          .OnClick(panel, &RemoveAdsPanel::OnClickWatchAds)
                          .node();
  // Same size and place as the live button, so the two must not be shown together.
  Button& greyed = AddWatchButton(popup.body, "NoVideo", "txt_video_none");
  greyed.SetInteractable(false);
  panel.watchAdsDisableBtn = greyed.node();
  popup.close.OnClick(panel, &RemoveAdsPanel::OnClickClose);
  return panel;
}

RemoveAdsPopup& BuildRemoveAdsPopup(Node& parent) {
  const Popup popup = theme::Popup(parent, "RemoveAdsPopup", Key("txt_remove_ads_teaser"), {860, 820});
  auto& teaser = popup.root.Add<RemoveAdsPopup>();
  AddPicture(popup.body, "ui_no_ads", 260);
  theme::Write(popup.body, Loc("txt_remove_ads_teaser_body", kAdFreeMinutes)).node().Top(180, 320, 20);
  theme::TextButton(popup.body, "Continue", Key("txt_remove_ads_continue"))
      .OnClick(teaser, &RemoveAdsPopup::OnClickContinue)
      .node()
      .Anchor(anchor::kBottom)
      .At(0, -84);
  popup.close.OnClick(teaser, &RemoveAdsPopup::OnClickClose);
  return teaser;
}

}  // namespace mg
