/*
 * Builds the pack panels, the small pack card and the pack buttons. The four panels share
 * BuildOfferPanel, which makes the popup with its seller, showcase, rewards and purchase button,
 * and each then adds what sets it apart, such as a presenter, a countdown or an item picture. The
 * builders set up nodes and wire references; showing the right button and running the clock is
 * left to the controllers they attach. Several steps look up children by name, so those names must
 * match what the shared builders create.
 */
#include "monetization/pack_offers/pack_offers_view.h"

#include "board/chain_popup/list_item_info_panel_controller.h"
#include "core/widgets/callback_when_close.h"
#include "engine/text/localization.h"
#include "meta/rewards/reward_view.h"
#include "monetization/pack_offers/starter_pack_icon.h"
#include "monetization/packs/pack_count_down.h"
#include "monetization/packs/pack_item_controller.h"
#include "monetization/packs/pack_view.h"
#include "monetization/packs/purchase_button.h"

namespace mg {
namespace {

constexpr Vec2 kPanelSize{940, 1230};
constexpr Vec2 kShowcaseSize{852, 560};
constexpr Vec2 kIconSize{170, 190};

// Both are plain references into the scene, good only as long as the popup exists. The struct is
// meant for use while building, not for keeping.
struct OfferPanel {
  Node& root;
  Node& showcase;
};

// Seller is the component that the close button calls, so it must have an OnClickClose.
// BuildItemPackPanel passes its own type; the others use PackController.
template <class Seller = PackController>
OfferPanel BuildOfferPanel(Node& parent, std::string name, const std::string& productId, const char* pitch) {
  Popup popup = theme::Popup(parent, std::move(name), NameOfPack(productId), kPanelSize);
  popup.close.OnClick(popup.root.Add<Seller>(), &Seller::OnClickClose);
  popup.root.Add<CallbackWhenClose>();

  Node& showcase = BuildShowcase(popup.body, productId, kShowcaseSize, 620);
  // The offset follows the showcase's height: 560 gives 280.
  showcase.Anchor(anchor::kTop).At(0, kShowcaseSize.y / 2);
  theme::Write(popup.body, Key(pitch)).node().Top(110, 600, 20);
  BuildRewardRow(popup.body, ContentsOfPack(productId), 180).Anchor(anchor::kTop).At(0, 815);

  PurchaseButton& buy = BuildPurchaseButton(popup.body, productId, {480, 144});
  buy.closesSeller = true;
  Node& button = buy.node().Anchor(anchor::kBottom).At(0, -76);
  // The pulse is put on the button's content and leaves the scale of the button node alone. Find's
  // result is used unchecked, so a child named Content must exist.
  Node& price = *button.Find("Content");
  // It swells to 1.08 and back within 0.6 seconds, then rests until second 2 before the loop
  // starts again.
  price.Add<Animator>().AddState("Idle").Loop().Key(price, Track::Scale,
                                                    {{0, 1}, {0.3f, 1.08f}, {0.6f, 1}, {2, 1}});
  return {popup.root, showcase};
}

PackCountDown& AddCountdown(const OfferPanel& panel) {
  auto& countdown = panel.root.Add<PackCountDown>();
  countdown.coundownText = theme::TimerPill(panel.showcase);
  // The label's parent is the pill around it, so countDownRoot stands for the whole pill and not
  // just the digits. coundownText must be set first, as this line reads it.
  countdown.countDownRoot = countdown.coundownText->node().Parent()->Anchor(anchor::kBottom);
  countdown.countDownRoot->scale = Vec2(1.4f);
  return countdown;
}

// Someone from the café stands at the showcase's left, and the prize makes room.
void AddPresenter(Node& showcase, std::string_view portrait) {
  // Prize and fx_rays must both exist in the showcase, since neither lookup is checked. They are
  // moved by the same 130 to the right, so the rays stay behind the prize.
  Node& prize = *showcase.Find("Prize");
  prize.At(130, 20).scale = Vec2(0.9f);
  showcase.Find("fx_rays")->At(130, 0);
  Node& presenter = theme::Picture(showcase, portrait, {357, 442}).node();
  // Pivoting at the bottom puts the presenter's feet on the showcase's lower edge. Taking over the
  // prize's sibling index places the picture before the prize, which is therefore drawn on top.
  presenter.Anchor(anchor::kBottomLeft)
      .Pivot(anchor::kBottom)
      .At(176, 0)
      .SetSiblingIndex(prize.SiblingIndex());
}

Button& BuildOfferButton(Node& parent, std::string name, std::string_view productId) {
  // Each button starts hidden; StarterPackIcon gets references to them all and decides which is
  // seen.
  Button& button = theme::MakeButton(parent.AddChild(std::move(name)).Sized(kIconSize).SetActive(false));
  Node& disc = theme::Picture(button.node(), "pack_medallion", Vec2(160)).node().At(0, -14);
  Node& picture = theme::Picture(disc, LookOfPack(productId).picture, {170, 136}).node().At(0, -6);
  // The picture keeps still for 3 seconds, shakes for 0.6 and starts over. The disc behind it
  // doesn't move.
  picture.Add<Animator>().AddState("Idle").Loop().Key(
      picture, Track::Rotation, {{0, 0}, {3, 0}, {3.12f, -7}, {3.3f, 7}, {3.48f, -4}, {3.6f, 0}});
  return button;
}

}  // namespace

StarterPackIcon& BuildStarterPackIcon(Node& column) {
  Node& home = column.AddChild("PackOffers");
  // The controller has a node of its own that takes no place in the column; the slot below holds
  // the buttons and does take one.
  home.ignoresLayout = true;
  auto& icon = home.Add<StarterPackIcon>();
  Node& slot = column.AddChild("PackOffer").Sized(kIconSize);
  icon.buttonSlot = slot;

  // packIds must have at least one entry, as the first one gives the button its picture.
  icon.StarterpackBtn = BuildOfferButton(slot, "StarterPack", icon.packIds[0])
                            .OnClick(icon, &StarterPackIcon::OnClickOpen)
                            .node();
  icon.saleText = BuildSaleSticker(*icon.StarterpackBtn, {}, 84);
  icon.saleText->node().Parent()->Anchor(anchor::kTopRight).At(-22, 24);
  for (const KeyValue& row : ProgressPackRows()) {
    // Read before the button is appended, so the first row gets 0, and the number matches the
    // button's index in ProgressBtn.
    const int number = std::ssize(icon.ProgressBtn);
    Button& button = BuildOfferButton(slot, "ProgressPack", row.Value);
    // number is captured by value because it ends with this pass of the loop. icon refers to the
    // component in the scene, which has to live as long as the button.
    button.OnClick(icon, [&icon, number] { icon.OnBtnProgressPackClick(number); });
    icon.ProgressBtn.emplace_back(button.node());
  }
  // Added after the buttons, so that the pill lies over whichever one is showing.
  icon.coundownText = theme::TimerPill(slot, 176);
  icon.ClockCountDown = icon.coundownText->node().Parent()->Anchor(anchor::kBottom).At(4, -24);
  return icon;
}

StarterPackIcon& BuildBoardPackOffers(Node& scene) {
  // The board gets the controller without slot, buttons or clock, so those references stay empty
  // here. isInMergePlay is what tells the two uses apart.
  auto& icon = scene.AddChild("PackOffers").Add<StarterPackIcon>();
  icon.isInMergePlay = true;
  return icon;
}

Node& BuildStarterPackPanel(Node& parent, const std::string& productId, int salePercent, bool repeats) {
  const OfferPanel panel = BuildOfferPanel(parent, "StarterPackPanel", productId, "txt_starter_pack_pitch");
  // repeats decides two things: who presents the pack, and whether the countdown has
  // shouldResetPackCountdown set.
  AddPresenter(panel.showcase, repeats ? "npc_nana_happy" : "npc_posy_happy");
  AddCountdown(panel).shouldResetPackCountdown = repeats;
  // The returned label sits inside the sticker, so its parent is the node to place. Unlike
  // BuildMiniPack, this panel puts the sticker up for any percentage, even 0.
  Node& sticker = *BuildSaleSticker(panel.showcase, Loc("txt_percent_off", salePercent), 200).node().Parent();
  sticker.Anchor(anchor::kTopRight).At(-90, 110);
  return panel.root;
}

Node& BuildProgressPackPanel(Node& parent, const std::string& productId) {
  const OfferPanel panel = BuildOfferPanel(parent, "ProgressPackPanel", productId, "txt_progress_pack_pitch");
  // There is no presenter here, so the prize keeps the place that BuildShowcase gave it.
  AddCountdown(panel).packType = PACK_TYPE::progress;
  return panel.root;
}

// This panel has no countdown.
Node& BuildInventoryPackPanel(Node& parent, const std::string& productId) {
  const OfferPanel panel =
      BuildOfferPanel(parent, "InventoryPackPanel", productId, "txt_inventory_pack_pitch");
  AddPresenter(panel.showcase, "npc_sam");
  return panel.root;
}

PackItemController& BuildItemPackPanel(Node& parent, const std::string& productId) {
  const OfferPanel panel =
      BuildOfferPanel<PackItemController>(parent, "ItemPackPanel", productId, "txt_item_pack_pitch");
  // Get finds the seller that BuildOfferPanel added. The type must be the same as the template
  // argument above, because the result is used without a test.
  auto& seller = *panel.root.Get<PackItemController>();
  Node& cushion = *panel.showcase.Find("Prize");
  seller.iconItem = theme::Picture(cushion, "", Vec2(270));
  seller.iconItem->node().At(0, -56);
  theme::Write(cushion, "x1", theme::kOutlined.Sized(64)).node().At(140, 50);
  Button& info = theme::IconButton(panel.showcase, "Info", "button_info", Vec2(96));
  info.node().At(200, -180);
  // The info component lives on its own button, and the seller keeps a reference to it. Returning
  // the seller lets the caller reach both this and iconItem.
  seller.obic = info.node().Add<OnBtnInfoClick>();
  info.OnClick(*seller.obic, &OnBtnInfoClick::OnClickInfoBtn);
  return seller;
}

Node& BuildMiniPack(Node& parent, const std::string& productId, int salePercent) {
  Node& card = theme::Card(parent, "MiniPack", kMiniPackSize, "card_gold");
  // The card doesn't go through BuildOfferPanel, so it has to add its own seller.
  card.Add<PackController>();
  BuildShowcase(card, productId, {200, 192}, 214).Anchor(anchor::kLeft).At(122, -4);
  // A pack without a discount gets no sticker.
  if (salePercent > 0) {
    BuildSaleSticker(card, Loc("txt_percent_off", salePercent), 116)
        .node()
        .Parent()
        ->Anchor(anchor::kTopRight)
        .At(-52, 34);
  }

  // The side insets keep the text clear of its neighbours: the showcase reaches 122 + 100 = 222
  // from the left, below 238, and the purchase button 116 + 95 = 211 from the right, below 224. A
  // change to either size needs a change here.
  Node& details = card.AddChild("Details").Fill({238, 22, 224, 30});
  theme::Write(details, NameOfPack(productId), theme::kHeading.Sized(40)).node().Top(64);
  const RewardList contents = ContentsOfPack(productId);
  // Three rewards are drawn at 108; from four on they shrink to 90 so that the row fits between
  // showcase and button.
  BuildRewardRow(details, contents, contents.size() > 3 ? 90 : 108).At(0, 32);

  PurchaseButton& buy = BuildPurchaseButton(card, productId, {190, 104});
  buy.closesSeller = true;
  buy.node().Anchor(anchor::kRight).At(-116, 30);
  return card;
}

}  // namespace mg
