// The popup that shows an item's whole merge chain, with the levels not yet reached behind question marks,
// where the chain comes from and, for boxes and chests, what they hold. Each opening builds a new one.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace mg {

class DisplayItem;
class InventoryItemController;
class Label;
class ListItemInfoItemController;
struct ItemDataBase;
struct KeyValueMaxLevel;

class ListItemInfoPanelController : public Component {
 public:
  static constexpr int kCellsPerRow = 4;

  Ref<Label> txtTitle;
  // Each holds cells, and is the child of an area with its heading.
  Ref<Node> TaskContent, Source, TaskContentType6;
  Template<ListItemInfoItemController> pfInfoItem;
  Template<DisplayItem> pfSourceItem;
  Template<InventoryItemController> pfInfoItem1;
  bool ShowIDS = false;  // labels the cells with ids in place of levels

  std::vector<Ref<ListItemInfoItemController>> itemInfoItemControllers;
  std::vector<Ref<InventoryItemController>> itemInventoryItemControllers;

  static ListItemInfoPanelController& Spawn(const std::string& itemID);

  void OnShow(const std::string& ID);
  void SetUpData(const std::string& IDItem);
  void OnHide();

 private:
  void ShowSources(const KeyValueMaxLevel& chain);
  void ShowChain(const KeyValueMaxLevel& chain, const ItemDataBase& item);
  void ShowDrops(const ItemDataBase& item);
};

// One level of the chain.
class ListItemInfoItemController : public Component {
 public:
  Ref<Node> goNext;  // the arrow to the next cell

  void SetUpData(const std::string& id, const std::string& label, bool showNext);
  // `showSubObject` highlights the cell.
  void SetUpData(const std::string& id, const std::string& label, bool showNext, bool showSubObject);
};

// For a button that always opens the same item's chain.
class OnBtnInfoClick : public Component {
 public:
  std::string itemID;

  void OnClickInfoBtn() { ListItemInfoPanelController::Spawn(itemID); }
};

}  // namespace mg
