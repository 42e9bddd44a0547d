/*
 * Builds the whole shop screen as a tree of nodes and wires it to the panel controller.
 * BuildShopPanel makes the root and the scrolling list, then one Add function per section fills
 * the list from top to bottom. The constant tables say what each row sells. Each row is a cell
 * that gets its own element component, which takes ids and prices by value and labels and buttons
 * by reference. The panel keeps references to what it must reach later, such as countdowns, level
 * groups and counters. Nothing is sold during the build, because clicks go to methods of the
 * elements and controllers.
 */
#include "monetization/shop/shop_view.h"

#include "board/chain_popup/list_item_info_panel_controller.h"
#include "core/developer/developer_mode.h"
#include "core/widgets/countdown_label.h"
#include "engine/draw/particles.h"
#include "engine/ui/scroll_view.h"
#include "monetization/ads/video_button.h"
#include "monetization/packs/pack_view.h"
#include "monetization/packs/purchase_button.h"
#include "monetization/shop/boxes_shop_element.h"
#include "monetization/shop/cash_pack_controller.h"
#include "monetization/shop/daily_offer_element.h"
#include "monetization/shop/gem_coin_shop_element.h"
#include "monetization/shop/item_freebies_controller.h"
#include "monetization/shop/item_freebies_element.h"
#include "monetization/shop/shop_panel_controller.h"
#include "monetization/shop/shop_rules.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

using Claim = DailyOfferElement::Claim;

constexpr float kHeaderHeight = 330;
// Three cells and two gaps take 3 * 304 + 2 * 24 = 960 of this width, so a row has no room for a
// fourth cell.
constexpr float kSectionWidth = 1020;
constexpr float kSectionTop = 100;  // below the section's ribbon
constexpr Vec2 kCellSize{304, 440};
constexpr Vec2 kCellButton{264, 100};
constexpr float kCellSpacing = 24;
constexpr float kIconWell = 180;

// The rows of the daily supplies. A row's name is also the key of its last claim's day.
struct SupplyRow {
  // Also names the cell and, in a video row, is the name passed to BuildVideoButton. Two rows with
  // the same name share one claim for the day.
  const char* adsName;
  // Yields both the picture and the name text: "201_7_1" becomes "icon_201_7_1" and
  // "name_201_7_1".
  const char* itemId;
  Claim claim;
  // Shown as a price only in rows with Claim::Coins; the other rows leave it at 0.
  int coinCost = 0;
};
// Added to every level group under the same key, so a player who claims it and then reaches the
// next band on the same day finds it claimed there too.
constexpr SupplyRow kFreeSupply{shop::kFreeSupply, "205_7_1", Claim::Free};

struct VideoSlot {
  const char* adsName;
  const char* itemId;
  // Held apart from itemId because the coin and gem slots use the shop's own pictures, while the
  // name text still comes from itemId.
  const char* icon;
  int min, max;
};
constexpr VideoSlot kVideoSlots[] = {{"Ad_ShopCoin", "Coin", "shop_coins_1", 40, 81},
                                     {"Ad_ShopGem", "Gem", "shop_gems_1", 3, 7},
                                     {"Ad_ShopEnergy", "202_4_2", "icon_202_4_2", 2, 5}};

// The id is all a box needs here: icon, name text and info panel follow from it.
constexpr const char* kBoxes[] = {"102_5_1", "107_6_1", "108_6_1"};

struct CashPack {
  int coins, gems;
  const char* picture;
};
// Larger packs give more coins per gem: 600 / 20 = 30, 3200 / 100 = 32 and 9000 / 260 is about
// 34.6.
constexpr CashPack kCashPacks[] = {
    {600, 20, "shop_coins_1"}, {3200, 100, "shop_coins_2"}, {9000, 260, "shop_coins_3"}};

// The position picks the picture, from "shop_gems_1" to "shop_gems_6", so reordering the ids also
// reassigns the pictures. The section's height fits two rows of three.
constexpr const char* kGemPacks[] = {"gems_1", "gems_2", "gems_3", "gems_4", "gems_5", "gems_6"};
// Indexed by level band, lowest first, in AddBundles.
constexpr const char* kBundles[] = {"bundle_1", "bundle_2", "bundle_3"};

// ---- Pieces.

Node& Section(Node& list, std::string name, Text title, float height) {
  Node& section = theme::Card(list, std::move(name), {kSectionWidth, height});
  // The ribbon's builder returns the text inside it, so its parent is what gets placed. Centred 6
  // below the card's top edge and 96 high, the ribbon stands 42 above the card.
  theme::Ribbon(section, std::move(title), {520, 96}).node().Parent()->Anchor(anchor::kTop).At(0, 6);
  return section;
}

// Cells side by side under the section's ribbon.
Node& CellRow(Node& section, float top = kSectionTop) {
  Node& row = section.AddChild("Cells").Top(kCellSize.y, top);
  row.Add<LinearLayout>(Axis::Horizontal, kCellSpacing);
  return row;
}

Node& Cell(Node& parent, std::string name, std::string_view frame = "card") {
  return theme::Card(parent, std::move(name), kCellSize, frame);
}

// The offset puts the well's centre at 26 + 90 = 116, which leaves 26 free above it. The well ends
// at 206, and the name and amount tag are placed below from the same kIconWell.
Image& IconWell(Node& cell, std::string_view sprite) {
  Node& well =
      theme::Card(cell, "Well", Vec2(kIconWell), "well").Anchor(anchor::kTop).At(0, 26 + kIconWell / 2);
  return theme::Picture(well, sprite, Vec2(kIconWell - 36));
}

Label& CellName(Node& cell, Text name) {
  Label& label = theme::Write(cell, std::move(name), theme::kCaption, {kCellSize.x - 28, 54});
  label.node().Anchor(anchor::kTop).At(0, kIconWell + 58);
  return label;
}

// Every button put here lands on the same spot, 12 above the cell's bottom edge. A cell with
// several of them relies on its element to show the right one.
Node& AtCellBottom(Node& button) { return button.Anchor(anchor::kBottom).At(0, -62); }

// The button's node is called "Info", and AddFreebie looks it up by that name.
void InfoButton(Node& cell, std::function<void()> open) {
  theme::IconButton(cell, "Info", "button_info", {72, 72})
      .OnClick(cell, std::move(open))
      .node()
      .Anchor(anchor::kTopLeft)
      .At(44, 44);
}

// Returns the label and not the pill around it, so callers write text through the result and move
// the pill through the label's parent.
Label& AmountTag(Node& parent, Text text) {
  Node& tag = theme::Card(parent, "AmountTag", {150, 54}, "pill_dark");
  Label& label = theme::Write(tag, std::move(text), theme::kCaption.Sized(30).Colored(kWhite));
  label.node().Fill({10, 2, 10, 2});
  return label;
}

// ---- Daily supplies.

DailyOfferElement& AddSupply(Node& parent, const SupplyRow& row) {
  Node& cell = Cell(parent, row.adsName, row.claim == Claim::Free ? "card_green" : "card");
  auto& offer = cell.Add<DailyOfferElement>();
  offer.adsName = row.adsName;
  offer.itemId = row.itemId;
  offer.claim = row.claim;
  offer.coinCost = row.coinCost;
  IconWell(cell, std::string("icon_") + row.itemId);
  CellName(cell, Key(std::string("name_") + row.itemId));
  // The handler keeps a reference to the element, which lives on this same cell, so button and
  // element go together.
  InfoButton(cell, [&offer] { offer.OnClickInfoBtn(); });
  // Left empty here; the element receives the label and fills it in.
  offer.countDownText = AmountTag(cell, "");
  offer.countDownText->node().Parent()->Anchor(anchor::kTop).At(0, kIconWell + 110);

  // Whichever way the row is claimed, its button ends up in claimBtn, so the element has one
  // reference for all three kinds.
  switch (row.claim) {
    case Claim::Free:
      offer.claimBtn =
          AtCellBottom(theme::TextButton(cell, "Claim", Key("txt_shop_free"), theme::Tone::Green, kCellButton)
                           .OnClick(offer, &DailyOfferElement::OnClickFreeBtn)
                           .node());
      break;
    case Claim::Coins:
      // The label's price is fixed now, while the click reads offer.coinCost when it happens. Code
      // that changes the cost later must change the label too.
      offer.claimBtn = AtCellBottom(theme::PriceButton(cell, "Buy", "icon_Coin", std::to_string(row.coinCost),
                                                       theme::Tone::Orange, kCellButton)
                                        .OnClick(offer, [&offer] { offer.OnClickCoinBtn(offer.coinCost); })
                                        .node());
      break;
    case Claim::Video: {
      VideoButton& video = BuildVideoButton(cell, "Watch", row.adsName, Key("txt_video_watch"), kCellButton);
      // Both switches are off for daily rows; the video slots and item offers further down turn
      // off only the quota.
      video.heedsQuota = video.heedsCooldown = false;
      video.button->OnClick(offer, &DailyOfferElement::ClickWatchAd);
      // videoBtn and claimBtn refer to the same node here, so hiding one hides the other.
      offer.videoBtn = video;
      offer.claimBtn = AtCellBottom(video.node());
      break;
    }
  }
  // Every row gets this grey button and the gem button below, whatever its kind. Both stand
  // exactly where the claim button stands.
  Button& claimed = theme::PriceButton(cell, "Claimed", "ui_check", Key("txt_shop_claimed"),
                                       theme::Tone::Grey, kCellButton);
  claimed.SetInteractable(false);
  offer.disableBtn = AtCellBottom(claimed.node());
  offer.gemBtn = AtCellBottom(theme::PriceButton(cell, "ForGems", "icon_Gem",
                                                 std::to_string(DailyOfferElement::kGemPrice),
                                                 theme::Tone::Purple, kCellButton)
                                  .OnClick(offer, &DailyOfferElement::OnBtnGemClick)
                                  .node());
  return offer;
}

// The stages of a group stand in one place, and one of them shows at a time.
Node& Stage(Node& holder, std::string name, const SupplyRow& row) {
  Node& stage = holder.AddChild(std::move(name)).Fill();
  // The element's node is the cell itself; placing it at 0, 0 centres it in the stage, which has
  // no layout to do so.
  AddSupply(stage, row).node().At(0, 0);
  return stage;
}

// Exactly one cell in size, so the row's layout counts all the stages as a single cell however
// many are stacked inside.
Node& StageHolder(Node& row) { return row.AddChild("Stages").Sized(kCellSize); }

// Returns the row for further cells, not the group; callers reach the group as the row's parent.
// Each call also adds one badge to pigNotification, so the badges follow the order in which the
// groups are built.
Node& SupplyGroup(ShopPanelController& panel, Node& section, std::string name) {
  Node& group = section.AddChild(std::move(name)).Fill();
  Node& row = CellRow(group);
  panel.pigNotification.push_back(theme::AlertBadge(AddSupply(row, kFreeSupply).node()));
  return row;
}

// The three groups, one per level band, fill the same section and overlap, which is why the height
// allows for one row only: 100 + 440 + 40 = 580. The panel gets a reference to each so that it can
// show the one that fits the player's level.
void AddDailySupplies(ShopPanelController& panel, Node& list) {
  Node& section = Section(list, "Daily", Key("txt_shop_daily"), kSectionTop + kCellSize.y + 40);
  panel.txtDailyCountdown = theme::TimerPill(section, 196);
  panel.txtDailyCountdown->node().Parent()->Anchor(anchor::kTopRight).At(-130, 60);

  Node& first = SupplyGroup(panel, section, "DailySupplies0");
  panel.DailySupplies0 = *first.Parent();
  // The same key opens the video rows of all three bands, so a chest claimed at level 13 still
  // counts as claimed at level 14 that day.
  AddSupply(first, {shop::kEnergyChest, "201_7_1", Claim::Video});
  AddSupply(first, {"Daily_AtticBox", "102_5_1", Claim::Coins, 40});

  Node& second = SupplyGroup(panel, section, "DailySupplies1");
  panel.DailySupplies1 = *second.Parent();
  Node& secondStages = StageHolder(second);
  panel.DailySupplies1_21 =
      Stage(secondStages, "DailySupplies1_21", {shop::kEnergyChest, "201_7_1", Claim::Video});
  panel.DailySupplies1_22 =
      Stage(secondStages, "DailySupplies1_22", {"Ad_EnergyChest_1", "107_6_1", Claim::Video});
  AddSupply(second, {"Daily_Chest", "107_6_1", Claim::Coins, 120});

  Node& third = SupplyGroup(panel, section, "DailySupplies2");
  panel.DailySupplies2 = *third.Parent();
  Node& thirdStages = StageHolder(third);
  panel.DailySupplies2_21 =
      Stage(thirdStages, "DailySupplies2_21", {shop::kEnergyChest, "201_7_1", Claim::Video});
  // This key comes from the shop rules because other screens read it as well; a literal here could
  // drift away from theirs.
  panel.DailySupplies2_22 =
      Stage(thirdStages, "DailySupplies2_22", {shop::kSecondEnergyChest, "107_6_2", Claim::Video});
  panel.DailySupplies2_23 =
      Stage(thirdStages, "DailySupplies2_23", {"Ad_EnergyChest_2_23", "108_6_1", Claim::Video});
  AddSupply(third, {"Daily_TreasureChest", "107_6_2", Claim::Coins, 300});
}

// ---- Video slots.

void AddVideoSlots(ShopPanelController& panel, Node& list) {
  Node& section = Section(list, "Gifts", Key("txt_shop_gifts"), kSectionTop + kCellSize.y + 40);
  panel.txtDailyCountdown2 = theme::TimerPill(section, 196);
  panel.txtDailyCountdown2->node().Parent()->Anchor(anchor::kTopRight).At(-130, 60);
  Node& row = CellRow(section);
  for (const VideoSlot& slot : kVideoSlots) {
    Node& cell = Cell(row, slot.adsName, "card_gold");
    auto& element = cell.Add<GemCoinShopElement>();
    element.adsName = slot.adsName;
    element.itemId = slot.itemId;
    element.rewardValueMin = slot.min;
    element.rewardValueMax = slot.max;
    Image& icon = IconWell(cell, slot.icon);
    theme::Sparkles(icon.node(), Vec2(kIconWell - 40));
    // Hung on the icon rather than the cell, so the number stays at the picture's lower right
    // corner.
    element.rewardValueText = theme::Write(icon.node(), "", theme::kOutlined.Sized(48));
    element.rewardValueText->node().Anchor(anchor::kBottomRight).At(-30, -14);
    CellName(cell, Key(std::string("name_") + slot.itemId));
    element.freeQuotaLeft = AmountTag(cell, "");
    element.freeQuotaLeft->node().Parent()->Anchor(anchor::kTop).At(0, kIconWell + 110);
    VideoButton& video = BuildVideoButton(cell, "Watch", slot.adsName, Key("txt_video_watch"), kCellButton);
    video.heedsQuota = false;
    video.button->OnClick(element, &GemCoinShopElement::ClickWatchAd);
    AtCellBottom(video.node());
    element.watchAdsBtn = video;
    // The panel's list keeps the order of kVideoSlots: coins, gems, energy.
    panel.videoSlots.push_back(element);
  }
}

// ---- Bundles.

void AddBundles(ShopPanelController& panel, Node& list) {
  // One card high although it holds three: the cards lie on top of each other, and the panel holds
  // each under its band's index.
  Node& holder = list.AddChild("Bundles").Sized(kSectionWidth, kBundleCardHeight);
  for (int band = 0; band < 3; ++band)
    panel.bundlePacks[band] = BuildBundleCard(holder, kBundles[band], kSectionWidth);
}

// ---- Item offers.

ItemFreebiesElement& AddFreebie(Node& grid, int slot) {
  // Slot 0 is gold because kSlotPayments gives it to the video offer. The number must match that
  // array, since the element knows its place only by it.
  Node& cell = Cell(grid, "Slot" + std::to_string(slot), slot == 0 ? "card_gold" : "card");
  auto& element = cell.Add<ItemFreebiesElement>();
  element.slot = slot;
  // A placeholder picture, as the item is not known until offers are drawn.
  element.itemIcon = IconWell(cell, "icon_Coin");
  element.itemName = CellName(cell, "");
  element.amountLeft = AmountTag(cell, "");
  element.amountLeft->node().Parent()->Anchor(anchor::kTop).At(0, kIconWell + 110);
  InfoButton(cell, [&element] { element.OnClickInfoBtn(); });
  // InfoButton returns nothing, so the node is found by name. The result is dereferenced
  // unchecked, so a rename there must be repeated here.
  element.infoBtn = *cell.Find("Info");

  // Each slot gets a coin, a gem and a video button in one place, with no price yet. The two price
  // buttons share the name "Buy" and are told apart only by these references.
  element.coinBtn = theme::PriceButton(cell, "Buy", "icon_Coin", "", theme::Tone::Orange, kCellButton)
                        .OnClick(element, &ItemFreebiesElement::OnClickPurchaseBtn);
  AtCellBottom(element.coinBtn->node());
  element.gemBtn = theme::PriceButton(cell, "Buy", "icon_Gem", "", theme::Tone::Purple, kCellButton)
                       .OnClick(element, &ItemFreebiesElement::OnClickPurchaseBtn);
  AtCellBottom(element.gemBtn->node());
  VideoButton& video = BuildVideoButton(cell, "Watch", element.adsName, Key("txt_video_watch"), kCellButton);
  video.heedsQuota = false;
  video.button->OnClick(element, &ItemFreebiesElement::ClickWatchAd);
  AtCellBottom(video.node());
  element.videoBtn = video;

  // The look of a slot that DrawFreebies left without an offer.
  Node& empty = cell.AddChild("Empty").Fill({20, 30, 20, 30});
  theme::Picture(empty, "ui_clock", {130, 130}).node().At(0, -50);
  theme::Write(empty, Key("txt_shop_back_soon"), theme::kCaption.Colored(theme::kSoftInk), {240, 90})
      .node()
      .At(0, 70);
  element.emptyLook = empty;
  return element;
}

void AddItemOffers(Node& list) {
  constexpr float kRefreshRow = 150;
  // Two rows of three cells, 2 * 440 + 24 = 904, which matches the six of shop::kFreebieSlots.
  // More slots would need a taller grid.
  const float gridHeight = 2 * kCellSize.y + kCellSpacing;
  Node& section =
      Section(list, "Market", Key("txt_shop_market"), kSectionTop + gridHeight + kRefreshRow + 40);
  auto& market = section.Add<ItemFreebiesController>();
  Node& grid = section.AddChild("Grid").Top(gridHeight, kSectionTop);
  grid.Add<GridLayout>(3, kCellSize, Vec2(kCellSpacing));
  // The controller reaches its cells only through this array, so each index must equal the slot
  // given to the cell.
  for (int slot = 0; slot < shop::kFreebieSlots; ++slot) market.itemElements[slot] = AddFreebie(grid, slot);

  Node& refresh = section.AddChild("Refresh").Bottom(kRefreshRow - 20, 30, 40);
  theme::Write(refresh, Key("txt_shop_refresh_hint"),
               theme::kCaption.Colored(theme::kSoftInk).Aligned(anchor::kLeft), {330, 110})
      .node()
      .Anchor(anchor::kLeft)
      .At(165, 0);
  theme::PriceButton(refresh, "RefreshForGems", "icon_Gem",
                     std::to_string(ItemFreebiesController::kRefreshGems), theme::Tone::Purple, {240, 110})
      .OnClick(market, &ItemFreebiesController::OnClickRefreshItemList)
      .node()
      .Anchor(anchor::kRight)
      .At(-460, 0);
  VideoButton& video = BuildVideoButton(refresh, "RefreshForVideo", ItemFreebiesController::adsName,
                                        Key("txt_shop_refresh"), {300, 110});
  video.heedsQuota = false;
  video.showsQuotaOnly = true;
  video.button->OnClick(market, &ItemFreebiesController::BtnWatchAdRefesh);
  video.node().Anchor(anchor::kRight).At(-150, 0);
  market.watchAdsBtn = video;
}

// ---- Boxes, gems and coins.

void AddBoxes(Node& list) {
  Node& section = Section(list, "Boxes", Key("txt_shop_boxes"), kSectionTop + kCellSize.y + 40);
  Node& row = CellRow(section);
  for (const char* boxId : kBoxes) {
    Node& cell = Cell(row, std::string("Box_") + boxId);
    auto& box = cell.Add<BoxesShopElement>();
    box.boxId = boxId;
    IconWell(cell, std::string("icon_") + boxId);
    CellName(cell, Key(std::string("name_") + boxId));
    // The handler owns a copy of the id and opens the info panel directly, without going through
    // the box's element.
    InfoButton(cell, [id = std::string(boxId)] { ListItemInfoPanelController::Spawn(id); });
    Button& buy = theme::PriceButton(cell, "Buy", "icon_Coin", "", theme::Tone::Orange, kCellButton)
                      .OnClick(box, &BoxesShopElement::OnClickPurchaseBtn);
    // The button is made without a price because a box's cost depends on how many were bought; the
    // element writes it into this label.
    box.costText = buy.label;
    AtCellBottom(buy.node());
  }
}

// Shared by gem and coin packs. The wider well ends at 244 and the amount at 314, just above the
// button, which starts at 328. AddCoins looks up "Well" by name.
Node& PackCell(Node& parent, std::string name, std::string_view picture, Text amount) {
  Node& cell = Cell(parent, std::move(name));
  Node& well = theme::Card(cell, "Well", {kCellSize.x - 40, 220}, "well").Anchor(anchor::kTop).At(0, 134);
  theme::Rays(well, 300, kWhite.WithAlpha(0.5f));
  theme::Picture(well, picture, {230, 184});
  theme::Write(cell, std::move(amount), theme::kHeading.Sized(46), {kCellSize.x - 40, 60})
      .node()
      .Anchor(anchor::kTop)
      .At(0, 284);
  return cell;
}

Node& AddGems(Node& list) {
  const float gridHeight = 2 * kCellSize.y + kCellSpacing;
  Node& section = Section(list, "Gems", Key("txt_shop_gems"), kSectionTop + gridHeight + 40);
  Node& grid = section.AddChild("Grid").Top(gridHeight, kSectionTop);
  grid.Add<GridLayout>(3, kCellSize, Vec2(kCellSpacing));
  int index = 1;
  for (const char* productId : kGemPacks) {
    const RewardList contents = ContentsOfPack(productId);
    // Takes the first entry of the pack's contents as the amount to show. The check matters
    // because front() on an empty list is undefined; a pack without contents shows no amount.
    const std::string amount = contents.empty() ? "" : "x" + contents.front().Value;
    Node& cell = PackCell(grid, productId, "shop_gems_" + std::to_string(index++), amount);
    AtCellBottom(BuildPurchaseButton(cell, productId, kCellButton).node());
  }
  return section;
}

void AddCoins(Node& list) {
  Node& section = Section(list, "Coins", Key("txt_shop_coins"), kSectionTop + kCellSize.y + 40);
  Node& row = CellRow(section);
  int index = 1;
  for (const CashPack& pack : kCashPacks) {
    Node& cell =
        PackCell(row, "Coins_" + std::to_string(index++), pack.picture, "x" + std::to_string(pack.coins));
    auto& seller = cell.Add<CashPackController>();
    // Label and seller are filled from the same table row, so the amounts shown and those traded
    // agree.
    seller.reward = pack.coins;
    seller.cost = pack.gems;
    seller.icon = *cell.Find("Well");
    AtCellBottom(theme::PriceButton(cell, "Buy", "icon_Gem", std::to_string(pack.gems), theme::Tone::Purple,
                                    kCellButton)
                     .OnClick(seller, &CashPackController::OnBtnBuyClick)
                     .node());
  }
}

// ---- Header.

Node& Counter(Node& header, std::string name, std::string_view icon, float x, Ref<Label>& text) {
  // Returns the icon, not the pill, and hands the number's label back through `text`. Callers that
  // want the pill take the icon's parent.
  Node& pill = theme::Card(header, std::move(name), {300, 84}, "pill").Anchor(anchor::kTop).At(x, 262);
  Node& picture = theme::Picture(pill, icon, {96, 96}).node().Anchor(anchor::kLeft).At(20, 0);
  text = theme::Write(pill, "", theme::kHeading.Sized(42), {190, 70});
  text->node().At(36, 0);
  return picture;
}

void AddHeader(ShopPanelController& panel, Node& root) {
  Node& header = root.AddChild("Header").Top(kHeaderHeight);
  header.AddChild("Awning").Top(190).Add<Image>("awning", Image::Fit::Tile);
  theme::Ribbon(header, Key("txt_shop_title"), {560, 120}).node().Parent()->Anchor(anchor::kTop).At(0, 120);
  panel.tfRuby = Counter(header, "ShopGems", "icon_Gem", -340, panel.rubyText);
  panel.tfCoin = Counter(header, "ShopCoins", "icon_Coin", 0, panel.coinText);
  // The developer's short cuts.
  if (IsCheatActive()) {
    // Must run after the counter exists, since it hangs the button on the counter's pill. `add` is
    // captured by value because it is a parameter of this call and is gone by the time of a click.
    const auto plus = [&](Node& counter, void (ShopPanelController::*add)()) {
      theme::IconButton(*counter.Parent(), "AddThousand", "button_plus", {72, 72})
          .OnClick(panel,
                   [&panel, add] {
                     (panel.*add)();
                     // Refreshes the header's numbers after the add.
                     panel.UpdateTextResource();
                   })
          .node()
          .Anchor(anchor::kRight)
          .At(-10, 0);
    };
    plus(*panel.tfRuby, &ShopPanelController::Addgem);
    plus(*panel.tfCoin, &ShopPanelController::AddCoin);
  }
  Node& energy = Counter(header, "ShopEnergy", "icon_Energy", 340, panel.energyText);
  panel.tfEnergy = energy;
  panel.txtUnlimitedEneryTime = theme::TimerPill(*energy.Parent(), 200);
  // The time pill starts hidden; the call acts on the label's parent so that the whole pill
  // disappears and not just its text.
  panel.txtUnlimitedEneryTime->node().Parent()->Anchor(anchor::kBottom).At(20, 20).SetActive(false);
}

}  // namespace

ShopPanelController& BuildShopPanel(Node& parent) {
  // A whole screen, however tall and wide it is; the list keeps to a phone's width in its middle.
  Node& root = theme::Overlay(parent, "Shop", kReferenceSize).Fill();
  // The controller sits on the overlay's outer node, one level above the root that holds the
  // visible parts.
  auto& panel = root.Parent()->Add<ShopPanelController>();
  root.AddChild("Wallpaper").Fill().Add<Image>("wallpaper", Image::Fit::Tile);

  Node& listArea = root.AddChild("List").Fill({0, kHeaderHeight, 0, 0});
  // Fill stretched the area both ways; drawing the two x anchors together at the middle gives it a
  // fixed width there, while it still stretches vertically from below the header to the bottom.
  listArea.anchorMin.x = listArea.anchorMax.x = 0.5f;
  listArea.size.x = kReferenceSize.x;
  Node& list = theme::ScrollColumn(listArea, 30);
  // Leaves room for the first section's ribbon, which stands 42 above its card.
  list.Get<LinearLayout>()->padding.top = 60;
  list.Get<LinearLayout>()->padding.bottom = 80;
  // Depends on ScrollColumn having made a child named "Scroll", so it must come after that call.
  panel.verticalScrollbar = listArea.Find("Scroll")->Get<ScrollView>();
  AddDailySupplies(panel, list);
  AddVideoSlots(panel, list);
  AddBundles(panel, list);
  AddItemOffers(list);
  AddBoxes(list);
  // The panel keeps this section's node, the only one that an Add function returns for it.
  panel.gemsSection = AddGems(list);
  AddCoins(list);

  AddHeader(panel, root);
  theme::IconButton(root, "Close", "button_close")
      .OnClick(panel, &ShopPanelController::OnClickClose)
      .node()
      .Anchor(anchor::kTopRight)
      .At(-70, 120);
  return panel;
}

}  // namespace mg
