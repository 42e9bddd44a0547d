/*
 * Builds what a paid product looks like and wires its purchase button. The start of the product id
 * picks the picture and the colour, and the catalogue gives the contents. BuildBundleCard puts the
 * showcase on the left and the name, rewards and button on the right.
 */
#include "monetization/packs/pack_view.h"

#include "engine/draw/particles.h"
#include "meta/rewards/reward_view.h"
#include "monetization/packs/iap_pack_helper.h"
#include "monetization/packs/pack_controller.h"
#include "monetization/packs/purchase_button.h"

namespace mg {
namespace {

constexpr Color kRose = Color::Hex(0xffb9cd);
constexpr Color kPeach = Color::Hex(0xffc994);
constexpr Color kSky = Color::Hex(0x9fd8f7);
constexpr Color kLilac = Color::Hex(0xcbb2f5);
constexpr Color kMint = Color::Hex(0x9fe0c8);

// By the start of the product id; the first match counts.
constexpr std::pair<std::string_view, PackLook> kLooks[] = {
    {"starter_1", {"pack_basket", kRose}},   {"starter_2", {"pack_cloche", kSky}},
    {"progress_1", {"pack_bowl", kMint}},    {"progress_2", {"pack_hat", kPeach}},
    {"progress_3", {"pack_cup", kSky}},      {"progress_4", {"pack_cake_box", kLilac}},
    {"progress_5", {"pack_pot", kMint}},     {"progress_6", {"pack_bucket", kSky}},
    {"progress_7", {"pack_barrow", kPeach}}, {"progress_8", {"pack_trophy", kLilac}},
    {"inventory_", {"pack_drawers", kMint}}, {"item_", {"pack_cushion", kLilac}},
    {"mini_", {"pack_cup", kPeach}},         {"bundle_1", {"pack_bowl", kSky}},
    {"bundle_2", {"pack_basket", kMint}},    {"bundle_3", {"pack_cloche", kLilac}},
    {"daily_1", {"pack_morning", kPeach}},   {"daily_2", {"pack_noon", kSky}},
    {"daily_3", {"pack_evening", kLilac}}};

}  // namespace

PackLook LookOfPack(std::string_view productId) {
  // The table is read in order and by prefix: item_4 gets pack_cushion, and an id such as
  // progress_10 would get the look of progress_1.
  for (const auto& [prefix, look] : kLooks) {
    if (productId.starts_with(prefix)) return look;
  }
  return {"pack_basket", kRose};
}

Text NameOfPack(const std::string& productId) { return Key("name_" + productId); }

RewardList ContentsOfPack(std::string_view productId) {
  const Pack* pack = IAPPackHelper::GetPack(productId);
  // Returns a copy, empty for an unknown product, so callers need no null check.
  return pack ? pack->Items : RewardList();
}

PurchaseButton& BuildPurchaseButton(Node& parent, const std::string& productId, Vec2 size) {
  Button& button = theme::TextButton(parent, "Buy_" + productId, Key("txt_buy"), theme::Tone::Green, size);
  Node& node = button.node();
  auto& purchase = node.Add<PurchaseButton>();
  purchase.productId = productId;
  // The panel's PackController must already stand at `parent` or above it; one added later is not
  // found, and the button gets its own.
  purchase.seller = parent.GetInParent<PackController>();
  if (!purchase.seller) purchase.seller = node.Add<PackController>();
  node.Add<PriceLabel>().priceText = button.label;
  button.OnClick(purchase, &PurchaseButton::Purchase);
  return purchase;
}

Node& BuildShowcase(Node& parent, std::string_view productId, Vec2 size, float pictureWidth) {
  constexpr float kRim = 6;
  const PackLook look = LookOfPack(productId);
  Node& showcase = theme::Card(parent, "Showcase", size, "round_white");
  showcase.Get<Image>()->color = look.backdrop;
  Node& window = showcase.AddChild("Window").Fill(Insets::All(kRim));
  window.clips = true;
  theme::Rays(window, std::max(size.x, size.y) * 1.3f, kWhite.WithAlpha(0.7f));

  // The prize hangs on the card, not in the clipping window, so it may float past the rim. The
  // height keeps the pictures' 5 to 4 shape.
  Node& prize = theme::Picture(showcase, look.picture, {pictureWidth, pictureWidth * 0.8f}).node();
  prize.name = "Prize";
  auto& animator = prize.Add<Animator>();
  animator.realTime = true;
  // Ends at the height it starts from, so the loop shows no jump. At a width of 200 it rises by 4.
  animator.AddState("Idle").Loop().Key(prize, Track::Y, {{0, 0}, {1.3f, -pictureWidth * 0.02f}, {2.6f, 0}});
  theme::Sparkles(prize, prize.size * 0.8f);
  return showcase;
}

Label& BuildSaleSticker(Node& parent, Text text, float size) {
  Node& sticker = theme::Picture(parent, "pack_rosette", Vec2(size)).node();
  sticker.rotation = 12;
  const TextStyle style{size * 0.26f, FontWeight::ExtraBold, kWhite, Color::Hex(0x962626), 0.1f};
  return theme::Write(sticker, std::move(text), style, Vec2(size * 0.66f));
}

Node& BuildBundleCard(Node& parent, const std::string& productId, float width) {
  constexpr float kMargin = 26;
  Node& card = theme::Card(parent, productId, {width, kBundleCardHeight}, "card_gold");
  // At a width of 900 the window is 342 by 340. Centred 4 above the middle, it leaves 26 above and
  // 34 below, as the details do.
  const Vec2 window{width * 0.38f, kBundleCardHeight - 2 * kMargin - 8};
  BuildShowcase(card, productId, window, window.x).Anchor(anchor::kLeft).At(kMargin + window.x / 2, -4);

  Node& details = card.AddChild("Details").Fill({window.x + 2 * kMargin, kMargin, kMargin, kMargin + 8});
  theme::Write(details, NameOfPack(productId), theme::kHeading).node().Top(64);
  const RewardList contents = ContentsOfPack(productId);
  // With 480 of room, three rewards are held to 130 and four shrink to about 107. For an empty
  // list the quotient is infinite, so 130 stands.
  const float cell = std::min(130.f, details.Size().x / (contents.size() * 1.12f));
  BuildRewardRow(details, contents, cell).At(0, -26);
  // Half of the height of 108 is 54, so the button stands on the bottom edge of the details.
  BuildPurchaseButton(details, productId, {320, 108}).node().Anchor(anchor::kBottom).At(0, -54);
  return card;
}

}  // namespace mg
