/*
 * Builds the node trees of the two popups and connects them to their controllers. Each builder
 * adds the controller to the popup's root, fills its references while laying out the body, and
 * returns it. The controllers use these references without null checks, so every one of them must
 * be filled here before Start runs. Prices, amounts and the choice between active and grey buttons
 * are left to the controllers.
 */
#include "ui/energy/energy_view.h"

#include "engine/draw/particles.h"
#include "engine/ui/slider.h"
#include "monetization/ads/video_button.h"
#include "monetization/pack_offers/pack_offers_view.h"
#include "monetization/shop/shop_rules.h"
#include "ui/energy/buy_energy_controller.h"
#include "ui/energy/cash_exchange_controller.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr Vec2 kEnergyPopupSize{920, 1010};
constexpr Vec2 kOfferCardSize{390, 430};
constexpr Vec2 kOfferButtonSize{330, 116};
constexpr Vec2 kExchangePopupSize{920, 980};

// A picture that floats gently before turning rays.
Node& Showpiece(Node& parent, std::string_view sprite, Vec2 size) {
  // The holder keeps its place in the layout while only the picture inside it moves; callers
  // anchor and position the holder.
  Node& holder = parent.AddChild("Showpiece").Sized(size);
  theme::Rays(holder, size.x * 1.35f, kWhite.WithAlpha(0.8f));
  Node& picture = theme::Picture(holder, sprite, size).node();
  auto& animator = picture.Add<Animator>();
  animator.realTime = true;
  // The picture rises by 3% of its height and returns: at 300 high it goes 9 units up by 1.4 s and
  // is back at 2.8 s. Equal first and last keys let the loop repeat without a jump.
  animator.AddState("Idle").Loop().Key(picture, Track::Y, {{0, 0}, {1.4f, -size.y * 0.03f}, {2.8f, 0}});
  theme::Sparkles(holder, size * 0.8f);
  return holder;
}

// A card with what it gives on top and the way to pay below.
Node& OfferCard(Node& parent, std::string name, std::string_view picture, int energy, Text caption) {
  // The card leaves its lower part free, and the caller adds the button there, anchored to the
  // bottom.
  Node& card = theme::Card(parent, std::move(name), kOfferCardSize);
  theme::Write(card, std::move(caption), theme::kCaption.Colored(theme::kSoftInk), {340, 44})
      .node()
      .Anchor(anchor::kTop)
      .At(0, 44);
  Node& well = theme::Card(card, "Well", {300, 190}, "well").Anchor(anchor::kTop).At(0, 172);
  theme::Picture(well, picture, {170, 170}).node().At(-40, 0);
  theme::Write(well, "x" + std::to_string(energy), theme::kOutlined.Sized(54)).node().At(80, 40);
  return card;
}

}  // namespace

BuyEnergyController& BuildBuyEnergyPopup(Node& parent) {
  const Popup popup = theme::Popup(parent, "BuyEnergy", Key("txt_energy_title"), kEnergyPopupSize);
  auto& panel = popup.root.Add<BuyEnergyController>();
  // Moves the panel up from the centre to make room for the small pack that hangs below it.
  popup.panel.At(0, -150);
  Node& body = popup.body;
  Showpiece(body, "energy_flask", {300, 300}).Anchor(anchor::kTop).At(0, 150);
  theme::Write(body, Key("txt_energy_hint"), theme::kBody, {780, 90}).node().Anchor(anchor::kTop).At(0, 345);

  // Two cards of 390 with a gap of 30 take 810 units, which fits the popup's width of 920.
  Node& row = body.AddChild("Offers").Bottom(kOfferCardSize.y, 26);
  row.Add<LinearLayout>(Axis::Horizontal, 30);
  Node& gems = OfferCard(row, "ForGems", "icon_Energy", shop::kEnergyForGems, Key("txt_energy_for_gems"));
  // The label starts empty; BuyEnergyController::Start writes the price into it through txtGem.
  Button& buy = theme::PriceButton(gems, "BuyWithGems", "icon_Gem", "", theme::Tone::Green, kOfferButtonSize);
  buy.node().Anchor(anchor::kBottom).At(0, -80);
  buy.OnClick(panel, &BuyEnergyController::OnBtngemClick);
  panel.txtGem = buy.label;

  Node& video = OfferCard(row, "ForVideo", "icon_Energy", BuyEnergyController::kVideoEnergy,
                          Key("txt_energy_for_video"));
  // The placement is given here for the first layout, and SetUpData assigns it again from the same
  // adsName before each refresh.
  VideoButton& watch =
      BuildVideoButton(video, "WatchVideo", panel.adsName, Key("txt_video_watch"), kOfferButtonSize);
  watch.node().Anchor(anchor::kBottom).At(0, -80);
  watch.button->OnClick(panel, &BuyEnergyController::ClickWatchAd);
  // A loaded video is offered whatever the views and the cool-down; without one, the cool-down is counted.
  watch.heedsQuota = watch.heedsCooldown = false;
  watch.showsQuotaOnly = watch.waitShowsCooldown = true;
  watch.cooldownShowsHours = true;
  panel.watchAdsBtn = watch;

  // Anchored to the panel's bottom edge but pivoted at its own top, so it hangs downward, starting
  // 16 units below the panel. It stays hidden until PlaceMiniPack has a pack to put in it.
  panel.miniPack = popup.panel.AddChild("MiniPack")
                       .Anchor(anchor::kBottom)
                       .Pivot(anchor::kTop)
                       .At(0, 16)
                       .Sized(kMiniPackSize)
                       .SetActive(false);
  panel.decor =
      theme::Picture(popup.panel, "ui_star", {70, 70}).node().Anchor(anchor::kBottomLeft).At(40, -8);
  // The star belongs to the small pack, and the controller shows and hides the two together.
  panel.decor->SetActive(false);
  popup.close.OnClick(panel, [&panel] { panel.OnHide(true); });
  return panel;
}

CashExchangeController& BuildCashExchangePopup(Node& parent) {
  const Popup popup = theme::Popup(parent, "CashExchange", Key("txt_exchange_title"), kExchangePopupSize);
  auto& panel = popup.root.Add<CashExchangeController>();
  Node& body = popup.body;
  Showpiece(body, "exchange_scales", {420, 300}).Anchor(anchor::kTop).At(0, 160);
  theme::Write(body, Key("txt_exchange_hint"), theme::kBody, {780, 80})
      .node()
      .Anchor(anchor::kTop)
      .At(0, 345);

  Node& trade = theme::Card(body, "Trade", {780, 170}, "well").Anchor(anchor::kTop).At(0, 490);
  // Builds one side of the trade, an icon with its amount, and hands back the label for the
  // controller. The same distance of 210 to the left and right keeps the arrow in the middle.
  const auto side = [&](float x, std::string_view icon) -> Label& {
    Node& slot = trade.AddChild("Side").Sized(300, 140).At(x, 0);
    theme::Picture(slot, icon, {110, 110}).node().At(-80, 0);
    Label& label = theme::Write(slot, "1", theme::kHeading.Sized(58), {170, 80});
    label.node().At(70, 0);
    return label;
  };
  panel.txtGem = side(-210, "icon_Gem");
  theme::Picture(trade, "ui_arrow_right", {90, 90});
  panel.txtCash = side(210, "icon_Coin");

  // SetUp needs this reference for its first value, and Start connects the slider's change signal
  // to OnValueChange.
  panel.Slider = theme::SliderBar(body, "GemSlider", 680);
  panel.Slider->node().Anchor(anchor::kTop).At(0, 640);

  Button& convert = theme::TextButton(body, "Exchange", Key("txt_exchange_button"));
  convert.node().Anchor(anchor::kBottom).At(0, -70);
  convert.OnClick(panel, &CashExchangeController::OnBtnExchangeClick);
  panel.BtnConvert = convert;
  // Stands in exactly the same place as the working button; SetUp shows one or the other depending
  // on whether the player has gems. It takes no clicks, so it gets no handler.
  Button& grey = theme::TextButton(body, "ExchangeGrey", Key("txt_exchange_button"), theme::Tone::Grey);
  grey.SetInteractable(false);
  panel.BtnConvertGray = grey.node().Anchor(anchor::kBottom).At(0, -70);
  popup.close.OnClick(panel, &CashExchangeController::OnHide);
  return panel;
}

}  // namespace mg
