// The cells of the inventory: one that holds a stored item, and the one that buys another slot. The chain
// popup shows a box's contents in cells of the first kind too.
#pragma once

#include <string>

#include "core/records/ingame_item_data.h"
#include "engine/scene/node.h"

namespace mg {

class Label;

class InventoryItemController : public Component {
 public:
  ItemPtr iid;
  const ItemDataBase* idb = nullptr;
  // A template has those that it needs.
  Ref<Node> Cobweeb;
  Ref<Node> newTag;
  Ref<Node> mask;  // over an item that belongs to the other board

  void SetUpData(ItemPtr item);
  // Only the icon of an item id.
  virtual void SetUpData(const std::string& id);
  void SetUpData(const std::string& id, bool showCobweeb);
  // Takes the item out.
  virtual void OnItemClick();
  void OnBtnInfoClick();
  void ActiveNewTag();
};

class InventoryItemBuySlotController : public InventoryItemController {
 public:
  Ref<Label> txtCost;

  void SetUpData(const std::string& cost) override;
  void OnItemClick() override;
};

}  // namespace mg
