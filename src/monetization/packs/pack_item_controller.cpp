/*
 * Fits the item offer to one item: the info button, the icon and the one extra unit all follow
 * ItemID.
 */
#include "monetization/packs/pack_item_controller.h"

#include "board/chain_popup/list_item_info_panel_controller.h"
#include "engine/draw/image.h"
#include "monetization/packs/purchase_button.h"

namespace mg {

void PackItemController::SetUpData(std::string itemId) {
  ItemID = std::move(itemId);
  if (obic) obic->itemID = ItemID;
  iconItem->SetSprite("icon_" + ItemID);
  if (auto* button = node().GetInChildren<PurchaseButton>()) button->extras = Extras();
}

}  // namespace mg
