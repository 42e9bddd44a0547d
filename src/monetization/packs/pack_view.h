// The pieces from which anything is sold for money: the purchase button, the shop's bundle card, and what the
// offers' panels share.
//
//   BuildPurchaseButton(card, "gems_2", {260, 96}).node().Anchor(anchor::kBottom).At(0, -70);
//   BuildBundleCard(list, "bundle_1", 900);
#pragma once

#include <string>

#include "core/records/key_value.h"
#include "ui/theme/theme.h"

namespace mg {

class PurchaseButton;

// A button named "Buy_<product id>" that shows the price, runs the purchase, grants the pack and opens the
// reward popup. It reports to the nearest PackController from `parent` up, or else to one of its own.
PurchaseButton& BuildPurchaseButton(Node& parent, const std::string& productId,
                                    Vec2 size = theme::kButtonSize);

inline constexpr float kBundleCardHeight = 400;
// A wide card, named after the product, with its picture, name, contents and price. It stays when bought.
Node& BuildBundleCard(Node& parent, const std::string& productId, float width = 900);

// How a product is presented.
struct PackLook {
  std::string_view picture;  // 5 wide to 4 high
  Color backdrop;
};
PackLook LookOfPack(std::string_view productId);
Text NameOfPack(const std::string& productId);
RewardList ContentsOfPack(std::string_view productId);

// A tinted window, named "Showcase", in which the product's picture floats before turning rays. The
// picture's node is named "Prize".
Node& BuildShowcase(Node& parent, std::string_view productId, Vec2 size, float pictureWidth);
// A tilted red rosette. The label's parent is the rosette.
Label& BuildSaleSticker(Node& parent, Text text, float size);

}  // namespace mg
