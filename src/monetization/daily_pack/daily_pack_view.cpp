/*
 * Builds the node trees of the daily-pack button and panel and connects their components. The
 * panel gets a hidden cell for every candidate in the three pools, not just for the day's three,
 * sorted into the pool lists of StarterPackController. The button is split in two: a keeper node
 * that carries the logic, and a slot that is shown or hidden. Click handlers and countdown labels
 * are assigned during building.
 */
#include "monetization/daily_pack/daily_pack_view.h"

#include "engine/text/localization.h"
#include "meta/rewards/reward_element.h"
#include "meta/rewards/reward_view.h"
#include "monetization/daily_pack/daily_offer_icon.h"
#include "monetization/daily_pack/daily_pack_panel_controller.h"
#include "monetization/daily_pack/starter_pack_controller.h"
#include "monetization/packs/pack_controller.h"
#include "monetization/packs/pack_view.h"
#include "monetization/packs/purchase_button.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr Vec2 kPanelSize{1000, 1330};
constexpr Vec2 kBoxSize{300, 800};
// The span of a cell's "scroll" state: the outer boxes stand at a sixth of it from either end.
constexpr float kScrollHalfSpan = 480;
constexpr float kBoxesY = 40;
constexpr char kSale[] = "sale";

void AddContents(Node& offer, const std::string& productId) {
  Node& list = theme::Card(offer, "Contents", {256, 300}, "well").Anchor(anchor::kTop).At(0, 484);
  Node& column = theme::Column(list, 4);
  // Three cells of 96 take 288 of the card's 300 in height.
  for (const KeyValue& entry : ContentsOfPack(productId)) {
    BuildRewardCell(column, entry, 96, "").node().Sized(240, 96);
  }
}

BoxElement& AddBox(Node& boxes, const std::string& productId) {
  // The cell starts inactive, with Index at -1 and no context; a tap reaches nobody until
  // SetupContext has given it one with a callback.
  Node& root = boxes.AddChild(productId).Sized(kBoxSize).SetActive(false);
  auto& box = root.Add<BoxElement>();
  box.animator = root.Add<Animator>();
  // Position 0.5 puts the cell in the middle; 1/6 gives -480 + 960/6 = -320, and 5/6 gives 320.
  // Boxes 300 wide then stand 20 apart and reach 470 to either side, within the panel's 500.
  box.animator->AddState(BoxElement::Scroll_Hash)
      .Key(root, Track::X, {{0, -kScrollHalfSpan}, {1, kScrollHalfSpan, Ease::Linear}});
  root.Add<PackController>();

  Node& card = theme::Card(root, "Card", kBoxSize, "card_gold");
  box.button = theme::MakeButton(card);
  theme::Write(card, NameOfPack(productId), theme::kHeading.Sized(38), {270, 60}).node().Top(60, 26);
  BuildShowcase(card, productId, {256, 300}, 250).Anchor(anchor::kTop).At(0, 250);
  // The draw applies the same test to the id, so a box with the sticker also counts there as on
  // sale.
  if (productId.find(kSale) != std::string::npos) {
    BuildSaleSticker(card, Key("txt_daily_pack_bonus"), 112)
        .node()
        .Parent()
        ->Anchor(anchor::kTopRight)
        .At(-26, 130);
  }

  // Offer and Bought fill the same card, and the stamp has the size and place of the contents, so
  // showing one and hiding the other swaps them on the spot.
  Node& offer = card.AddChild("Offer").Fill();
  AddContents(offer, productId);
  BuildPurchaseButton(offer, productId, {250, 104}).node().Anchor(anchor::kBottom).At(0, -70);

  Node& bought = card.AddChild("Bought").Fill().SetActive(false);
  Node& stamp = theme::Card(bought, "Stamp", {256, 300}, "well_green").Anchor(anchor::kTop).At(0, 484);
  theme::Picture(stamp, "tick", {120, 120}).node().At(0, -40);
  theme::Write(stamp, Key("txt_daily_pack_bought"), theme::kHeading.Sized(36), {230, 80}).node().At(0, 70);
  return box;
}

void AddPool(Node& boxes, const std::vector<std::string>& names, std::vector<Ref<BoxElement>>& pool) {
  for (const std::string& name : names) pool.emplace_back(AddBox(boxes, name));
}

}  // namespace

DailyOfferIcon& BuildDailyOfferIcon(Node& column, bool onBoard) {
  Node& keeper = column.AddChild("DailyPackKeeper");
  // The keeper takes no space in the column. It is a node of its own because PackUpdate hides the
  // slot, while the component here stays active for messages and renewals.
  keeper.ignoresLayout = true;
  auto& icon = keeper.Add<DailyOfferIcon>();
  icon.isInGameMerge = onBoard;
  // The slot leaves room in the column for the countdown that hangs below the tile.
  Node& slot = column.AddChild("DailyPackSlot").Sized(150, 206);
  Button& button =
      theme::TileButton(slot, "DailyPack", "pack_morning", Key("txt_daily_pack_short"), {150, 160});
  button.node().Anchor(anchor::kTop).Pivot(anchor::kTop);
  button.OnClick(icon, &DailyOfferIcon::OnClick);
  // Hidden until the icon's first PackUpdate decides.
  icon.go = slot.SetActive(false);
  icon.countdownText = theme::TimerPill(slot, 146);
  icon.countdownText->node().Parent()->Anchor(anchor::kBottom).At(4, -20);
  return icon;
}

StarterPackController& BuildDailyPackPanel(Node& parent) {
  const Popup popup = theme::Popup(parent, "DailyPackPanel", Key("txt_daily_pack"), kPanelSize);
  auto& panel = popup.root.Add<StarterPackController>();
  auto& buttons = popup.root.Add<DailyPackPanelController>();

  theme::Write(popup.body, Key("txt_daily_pack_pitch"), theme::kBody, {880, 60}).node().Top(60, 24);
  Node& renewal = popup.body.AddChild("Renewal").Top(64, 96);
  theme::Write(renewal, Key("txt_daily_pack_renews"), theme::kCaption, {300, 60}).node().At(-130, 0);
  panel.countdownText = theme::TimerPill(renewal, 220);
  panel.countdownText->node().Parent()->At(120, 0);

  Node& boxes =
      popup.body.AddChild("Boxes").Sized(kPanelSize.x, kBoxSize.y).Anchor(anchor::kTop).At(0, 580 + kBoxesY);
  // Each list of the panel takes the boxes of its own slot, in catalogue order.
  const daily_pack::Pools pools = daily_pack::CataloguePools();
  AddPool(boxes, pools[0], panel.pool1);
  AddPool(boxes, pools[1], panel.pool2);
  AddPool(boxes, pools[2], panel.pool3);

  theme::TextButton(popup.body, "Shop", Key("txt_daily_pack_shop"), theme::Tone::Orange, {400, 116})
      .OnClick(buttons, &DailyPackPanelController::OnBtnShopClick)
      .node()
      .Anchor(anchor::kBottom)
      .At(0, -80);
  popup.close.OnClick(buttons, &DailyPackPanelController::OnBtnCloseClick);
  return panel;
}

}  // namespace mg
