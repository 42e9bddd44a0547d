/*
 * Draws one inventory cell and passes taps on to the panel held by UIController, which decides
 * whether an item leaves or a slot is bought. The cell keeps the item's record only for those
 * calls.
 */
#include "board/inventory/inventory_item_controller.h"

#include "board/inventory/inventory_panel_controller.h"
#include "board/item/item_rules.h"
#include "core/data/data_controller.h"
#include "core/widgets/display_item.h"
#include "engine/draw/image.h"
#include "engine/text/label.h"
#include "ui/hud/ui_controller.h"

namespace mg {

void InventoryItemController::SetUpData(ItemPtr item) {
  iid = std::move(item);
  idb = Data().GetItemDataBase(iid->ID);
  SetUpData(iid->ID);
  // The mask is also the lock: OnItemClick ignores taps while it is active.
  mask->SetActive(!BelongsOnThisBoard(iid));
}

void InventoryItemController::SetUpData(const std::string& id) {
  node().Get<DisplayItem>()->SetUpData("icon_" + id, "", true, "");
}

void InventoryItemController::SetUpData(const std::string& id, bool showCobweeb) {
  SetUpData(id);
  if (!Cobweeb) return;
  Cobweeb->SetActive(showCobweeb);
  node().Get<DisplayItem>()->image->grey = showCobweeb;
}

void InventoryItemController::OnItemClick() {
  // A cell already marked for destruction can still be tapped, and would otherwise hand out its
  // item twice.
  if (mask->IsActive() || node().IsDoomed()) return;
  // The cell goes only if the panel took the item. With a full board it stays.
  if (UIController::Instance()->InventoryPanelController->OnItemClick(iid)) node().Destroy();
}

void InventoryItemController::OnBtnInfoClick() { UIController::Instance()->ShowLisItemByItemTypeID(iid->ID); }

void InventoryItemController::ActiveNewTag() { newTag->SetActive(true); }

void InventoryItemBuySlotController::SetUpData(const std::string& cost) { txtCost->SetText(cost); }

void InventoryItemBuySlotController::OnItemClick() {
  UIController::Instance()->InventoryPanelController->OnBuySlot();
}

}  // namespace mg
