/*
 * Turns an item id into its loose icon: "1_2_4" uses the sprite "icon_1_2_4". The id is moved
 * last, after that use.
 */
#include "ui/hud/item_prop.h"

#include "engine/draw/image.h"
#include "ui/hud/flight.h"

namespace mg {

Node& ItemProp::Spawn(Vec2 position, std::string itemId) {
  constexpr float kSize = 140;
  auto& prop = AddFlyingIcon("icon_" + itemId, position, kSize).Add<ItemProp>();
  prop.icon = prop.node().Get<Image>();
  prop.itemId = std::move(itemId);
  return prop.node();
}

}  // namespace mg
