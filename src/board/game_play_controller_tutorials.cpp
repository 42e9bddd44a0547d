/*
 * Starts the tutorials tied to an item's first appearance, called for each item that is spawned.
 * Most depend on the id alone; the inventory one also depends on the state of the whole board.
 */
#include "board/game_play_controller.h"
#include "board/inventory/inventory_holder.h"
#include "board/item/item_rules.h"
#include "core/data/data_controller.h"
#include "engine/scene/stage.h"
#include "ui/hud/place_tutorial.h"

namespace mg {
namespace {

constexpr char kInventoryTutorial[] = "20000000";
constexpr char kInventoryUnlockedTutorial[] = "11100000";

}  // namespace

void GamePlayController::StartTutorialsFor(const IngameItemData& spawned) {
  // The inventory tutorial has to wait until the one that unlocks the inventory is done.
  if (!Data().IsDoneTutorial(kInventoryTutorial) && Data().IsDoneTutorial(kInventoryUnlockedTutorial)) {
    CheckPassiveInventoryTutorial();
  }
  // These tutorials are recorded under the id of the item that they explain.
  if (spawned.ID == "204_4_3") PlaceTutorialOnce(spawned.ID, tutorial204_4_1Template);
  if (spawned.ID == "107_6_1") PlaceTutorialOnce(spawned.ID, tutorial107_6_1Template);
  if (spawned.ID == "209_4_5") PlaceTutorialOnce(spawned.ID, tutorial209_4_5Template);
  if (spawned.ID == kLargestEnergyItem) Spawn202_4_5();

  // This one records itself, once the bubble is opened.
  if (tutorialDoubBubbleTemplate && !Data().IsDoneTutorial(kBubbleTutorial) &&
      spawned.ID == item_id::kTimeSkip && spawned.ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE) {
    Instantiate(tutorialDoubBubbleTemplate, ActiveScene());
  }
}

void GamePlayController::Spawn202_4_5() { PlaceTutorialOnce(kLargestEnergyItem, tutorial202_4_5Template); }

void GamePlayController::CheckPassiveInventoryTutorial() {
  // One live item for each cell means a full board.
  if (!Data().CanPutItemInInventory() || std::ssize(ItemControllers) != Point::kCellCount) return;
  // The current hint is dropped and searched for again, so that icCanMerge1 speaks for the board
  // as it is now. If a pair turns up, merging makes room and no tutorial is needed.
  HardKillCanMerge();
  CheckCanMerge();
  if (icCanMerge1 || !GetAnItemCanDropIntoInventory()) return;
  if (PlaceTutorialOnce(kInventoryTutorial, tutorial20000000Template)) {
    // The button is blocked only if the tutorial was really placed.
    BtnInventory->Get<InventoryHolder>()->CanClick = false;
  }
}

// Returns the first plain item without a status that no main order asks for and that is not part
// of the hinted pair, or null.
IItem* GamePlayController::GetAnItemCanDropIntoInventory() const {
  for (IItem* item : ItemControllers) {
    if (item->GetIngameItemData()->ITEM_STATUS == ITEM_STATUS::NONE &&
        item->GetItemDataBase()->ItemType == item_kind::kPlain && !item->TaskRequired() &&
        item != icCanMerge1 && item != icCanMerge2) {
      return item;
    }
  }
  return nullptr;
}

}  // namespace mg
