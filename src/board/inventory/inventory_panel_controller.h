// The inventory's popup: shelves of stored items, the empty slots, and the cell that buys one more. It lives
// hidden in the board scene and is filled afresh whenever it is shown.
#pragma once

#include <optional>
#include <vector>

#include "core/records/ingame_item_data.h"
#include "engine/scene/node.h"

namespace mg {

class Animator;
class InventoryItemBuySlotController;
class InventoryItemController;

class InventoryPanelController : public Component {
 public:
  static constexpr int kSlotsPerShelf = 4;

  Ref<Node> BtnInventory;  // where the items that are taken out fly from
  Ref<Node> TaskContent;   // holds the shelves
  Ref<Node> miniPack;      // holds a small offer
  Ref<Animator> animator;
  Template<> prfKego;  // a shelf, whose children are its slots, hidden
  Template<InventoryItemController> pfItemInventory;
  Template<InventoryItemBuySlotController> pfItemInventoryBuySlot;
  Template<> pfTutShowOrderInfo;

  std::vector<Ref<InventoryItemController>> inventoryItemControllers;  // the cells of the stored items
  int BuySlotCost = 0;

  void OnShow();
  void OnHide();
  void SetUpData();
  // Puts a stored item on a random free cell. False when the board is full.
  bool OnItemClick(ItemPtr item);
  void OnBuySlot();

  // Asks for the offer that goes with a full inventory.
  static void OfferMoreRoom();

 private:
  Routine Close();
  void FillSlot(Node& slot, int index);
  void ShowMiniPack();
  // Nothing when no more slots are for sale.
  static std::optional<int> NextSlotPrice();

  RoutineHandle closing_;
};

}  // namespace mg
