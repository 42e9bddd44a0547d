/*
 * Fills the chain popup from the item data. Spawn builds a popup and calls OnShow, which has
 * SetUpData look up the item and its chain and fill the sources, the levels and the drops in turn.
 * Each section destroys its old cells before it makes new ones, so the same popup can be given
 * another item.
 */
#include "board/chain_popup/list_item_info_panel_controller.h"

#include "board/chain_popup/chain_popup_view.h"
#include "board/inventory/inventory_item_controller.h"
#include "core/data/data_controller.h"
#include "core/widgets/display_item.h"
#include "engine/scene/stage.h"
#include "engine/text/localization.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "ui/theme/theme.h"

namespace mg {

ListItemInfoPanelController& ListItemInfoPanelController::Spawn(const std::string& itemID) {
  ListItemInfoPanelController& popup = Instantiate(BuildChainPopup, ActiveScene());
  popup.OnShow(itemID);
  return popup;
}

void ListItemInfoPanelController::OnShow(const std::string& ID) {
  node().SetActive(true);
  SetUpData(ID);
  // After the cells are in place, so that the list opens at its top whatever the offset was
  // before.
  TaskContent->GetInParent<ScrollView>()->SetOffset(0);
}

void ListItemInfoPanelController::OnHide() { theme::ClosePopup(node()); }

void ListItemInfoPanelController::SetUpData(const std::string& IDItem) {
  const ItemDataBase* item = Data().GetItemDataBase(IDItem);
  // An unknown id leaves the popup open with its title and sections as they were.
  if (!item) return log::Error("There is no item \"{}\" to show the chain of", IDItem);
  // An item whose chain has no row is a chain of its own.
  const KeyValueMaxLevel* row = Data().GetInfoMaxLevel(item->ItemTypeID);
  // The stand-alone chain has one id and no sources, so it gives a single cell and hides the
  // source section.
  const KeyValueMaxLevel chain = row ? *row : KeyValueMaxLevel{{.Value = IDItem}};
  txtTitle->SetText(LocOr("name_" + IDItem, IDItem));
  ShowSources(chain);
  ShowChain(chain, *item);
  ShowDrops(*item);
}

void ListItemInfoPanelController::ShowSources(const KeyValueMaxLevel& chain) {
  Source->DestroyChildren();
  // The parent is the area, so the heading goes together with the empty grid.
  Source->Parent()->SetActive(!chain.Source.empty());
  for (const std::string& source : Split(chain.Source, ',')) {
    // A source need not be an item: one that does not parse as an id, or has no data, still gets a
    // cell, but without a level.
    const ItemDataBase* item = ItemId::TryParse(source) ? Data().GetItemDataBase(source) : nullptr;
    const std::string level = item ? Loc("txt_level_short", item->ItemLevel) : "";
    Instantiate(pfSourceItem, *Source)
        .SetUpData("icon_" + source, level, item != nullptr, item != nullptr, false);
  }
}

void ListItemInfoPanelController::ShowChain(const KeyValueMaxLevel& chain, const ItemDataBase& item) {
  TaskContent->DestroyChildren();
  itemInfoItemControllers.clear();
  const int reached = Data().GetCurrentUnlockItemLevel(item.ItemTypeID);
  const std::vector<std::string> ids = Split(chain.Value, ',');
  // A short chain sits in the middle; a longer one reads on from row to row.
  if (auto* grid = TaskContent->Get<GridLayout>()) grid->centresLastRow = std::ssize(ids) < kCellsPerRow;
  for (int level = 1; level <= std::ssize(ids); ++level) {
    const std::string& id = ids[level - 1];
    const std::string label = ShowIDS ? id : std::to_string(level);
    // No arrow at the end of a row or of the chain: with six ids, levels 1, 2, 3 and 5 have one,
    // while 4 and 6 do not.
    const bool showNext = level % kCellsPerRow != 0 && level != std::ssize(ids);
    ListItemInfoItemController& cell = Instantiate(pfInfoItem, *TaskContent);
    // The item asked about is highlighted and keeps its own icon even if its level is above the
    // one reached.
    if (id == item.ID) {
      cell.SetUpData(id, label, showNext, true);
    } else {
      // With level 3 reached in a chain of six, 4 to 6 show the question mark. Their labels still
      // count on.
      cell.SetUpData(level > reached ? "QuestionMask" : id, label, showNext);
    }
    itemInfoItemControllers.emplace_back(cell);
  }
}

void ListItemInfoPanelController::ShowDrops(const ItemDataBase& item) {
  TaskContentType6->DestroyChildren();
  // Cleared even for items without drops, so that no references to the destroyed cells are kept.
  itemInventoryItemControllers.clear();
  const bool cobwebbed = item.ItemType == item_kind::kCobwebSource;
  const bool isBox =
      cobwebbed || item.ItemType == item_kind::kChest || item.ItemType == item_kind::kFreeSource;
  TaskContentType6->Parent()->SetActive(isBox);
  if (!isBox) return;
  for (const KeyValue& drop : item.DropItem) {
    InventoryItemController& cell = Instantiate(pfInfoItem1, *TaskContentType6);
    // The flag is the same for each cell: drops of a cobweb source are all shown under a web,
    // those of other boxes are not.
    cell.SetUpData(drop.Key, cobwebbed);
    itemInventoryItemControllers.emplace_back(cell);
  }
}

void ListItemInfoItemController::SetUpData(const std::string& id, const std::string& label, bool showNext) {
  node().Get<DisplayItem>()->SetUpData("icon_" + id, label, true, "");
  goNext->SetActive(showNext);
}

// ShowChain uses this overload just for the item the popup was opened for.
void ListItemInfoItemController::SetUpData(const std::string& id, const std::string& label, bool showNext,
                                           bool showSubObject) {
  node().Get<DisplayItem>()->SetUpData("icon_" + id, label, showSubObject, true, false);
  goNext->SetActive(showNext);
}

}  // namespace mg
