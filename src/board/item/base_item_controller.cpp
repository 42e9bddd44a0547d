/*
 * Binds a board item's node to its record, and later rebinds or frees it. SetUpData takes a
 * record, finds its table row and passes on to ReSetUpData, which redraws the item from what is
 * stored. A replacement keeps the node and runs SetUpData again with a new record. Removal first
 * takes the item out of the board's lists and then returns the node to the pool, so whatever one
 * item leaves on the controller has to be undone before the next.
 */
#include "board/item/base_item_controller.h"

#include "board/effects/effect_item_controller.h"
#include "board/effects/item_ty8_effect_controller.h"
#include "board/grid/board_controller.h"
#include "board/item/item_rules.h"
#include "board/item/item_source_controller.h"
#include "board/item/sub_type_controller.h"
#include "core/bus/message_manager.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/pool/smart_pool.h"
#include "core/resource_helper.h"
#include "meta/orders/daily_tasks_manager.h"

namespace mg {

void BaseItemController::SetBoadController() {
  if (!BoardController) BoardController = ResourceHelper::Instance()->BoardController;
}

void BaseItemController::SetUpData(ItemPtr data) {
  SetBoadController();
  WatchingAdsBubble = false;
  EffectItemController->HideAllEffect();
  // Goes before itemData changes, so that no timer or part of the former item works on the new
  // record.
  ReleaseParts();

  // The result can be another record than the one passed in. The board's list is then swapped to
  // match, and from here on only itemData counts, not data.
  itemData = KnownItemOrCoin(data);
  if (itemData != data) {
    BoardController->RemoveIngameItemData(data);
    BoardController->AddIngameItemData(itemData);
  }
  itemDataBase = Data().GetItemDataBase(itemData->ID);
  node().name = itemData->ID;
  IgnoreByTutorial = IsDropInventory = false;
  ReSetUpData();
}

void BaseItemController::ReSetUpData() {
  EffectItemController->SetActiveCanOpenChest(false);
  // The parent is not always a cell: a raised item hangs under the board's common container.
  if (auto* cell = node().Parent()->Get<IHolder>()) cell->SetIItem(this);
  CheckTaskComplete();
  if (IsKind(item_kind::kChest) && Is(ITEM_STATUS::NONE)) SetUpChestMarks();
  // Last, since a source that turns out to be used up leaves the board.
  SetUpItemStatus();
}

void BaseItemController::Change2OtherItem(std::string ID, bool saveData) {
  // The flag stays up until Replace clears it, or until OnRemoveWhenSevice stops the routine.
  if (std::exchange(isChange2OtherItem, true)) return;
  EffectItemController->PlayAnimationDefault();
  BoardController->CheckKillCanMergeAnimation(this);
  EffectItemController->HideAllEffect();
  replacement_ = StartRoutine(Replace(std::move(ID), saveData));
}

Routine BaseItemController::Replace(std::string ID, bool saveData) {
  co_await EndOfFrame();
  // Cleared before SetUpData, so that a replacement the new item asks for is not dropped.
  isChange2OtherItem = false;
  // The new item inherits the old one's cell through Point. The old record leaves the list before
  // the new one enters, so the two never share that cell there.
  const ItemPtr next = NewItem(std::move(ID), itemData->Point);
  BoardController->RemoveIngameItemData(itemData);
  BoardController->AddIngameItemData(next);
  BoardController->ReSetCanMerge(this);
  SetUpData(next);
  if (!IsKind(item_kind::kSource)) DOSpawnAnimation();
  // Selecting again makes the info show the new record instead of the old one.
  if (IsSelected()) OnReSelectItem();
  if (saveData) Data().SaveData(false);
  Broadcast(Msg::OnItemOnBoardChange);
}

// Drops all that depends on what the item is: the clock, the generator and producer parts, the recipe marker.
void BaseItemController::ReleaseParts() {
  GlobalTimer::Instance()->UnSubcribeITimer(*this);
  // OnTick uses ItemSourceController without a null check whenever isSource is true, so the flag
  // must fall together with the part.
  isSource = false;
  if (auto part = std::exchange(ItemSourceController, nullptr)) SmartPool::Instance()->Despawn(part->node());
  if (auto part = std::exchange(SubTypeController, nullptr)) SmartPool::Instance()->Despawn(part->node());
  if (auto marker = std::exchange(ItemTy8EffectController, nullptr))
    marker->node().SetActive(false).Destroy();
}

// Takes the item off the board's books but leaves its node alone. MoveServe still needs the node
// for its flight and returns it to the pool itself.
void BaseItemController::OnRemoveWhenSevice() {
  BoardController->RemoveIngameItemData(itemData);
  BoardController->ReSetCanMerge(this);
  BoardController->RemoveItemController(this);
  Data().CheckCurrentUnlockChest(itemData->InstanceID);
  if (IHolder* cell = BoardController->GetItemHolder(itemData->Point)) cell->SetIItem(nullptr);
  ReleaseParts();
  RemovePlaceHolder();
  // A replacement still waiting for the end of the frame would put a new record on the board for
  // an item that is gone.
  replacement_.Stop();
  isChange2OtherItem = false;
}

void BaseItemController::OnRemove() {
  OnRemoveWhenSevice();
  ReturnToPool();
}

void BaseItemController::ReturnToPool() {
  // Gives the cell back its drawing order and makes the node touchable again, before the pool
  // hands it to another item.
  EndSlide();
  KillCanMergeAnimation();
  EffectItemController->Clear();
  SmartPool::Instance()->Despawn(node());
}

void BaseItemController::UseUp() {
  OnRemove();
  // The info is emptied only when nothing is selected, so that of another selected item stays up.
  if (!BoardController->CurrentSelectedItem) BoardController->OnShowInfo(nullptr);
  BoardController->CheckSubTypeDrop();
}

void BaseItemController::DropIntoInventory() {
  itemData->Point = kInventoryPoint;
  itemData->InInventoryTimeStamp = GameNow();
  // A running unlock is called off in the inventory. A chest that is already open for drops keeps
  // its state.
  if (IsKind(item_kind::kChest) && itemData->UnlockStart == unlock_state::kRunning) {
    itemData->UnlockStart = unlock_state::kIdle;
  }
  Data().AddItemInventory(itemData);
  BoardController->OnShowInfo(nullptr);
  BoardController->CurrentSelectedItem = nullptr;
  OnRemove();
}

bool BaseItemController::IsSelected() const { return BoardController->CurrentSelectedItem.Get() == this; }

bool BaseItemController::IsLifted() const { return BoardController->CurrentMoveItem.Get() == this; }

void BaseItemController::OnReSelectItem() {
  if (!IsSelected()) BoardController->OnDeselectCurrentItem();
  EffectItemController->SetActiveSelecting(!IsLifted());
  BoardController->CurrentSelectedItem = this;
  BoardController->OnShowInfo(itemData);
}

void BaseItemController::OnDeselectItem() { EffectItemController->SetActiveSelecting(false); }

void BaseItemController::SetActiveItemEff(ITEM_EFFECT effect, bool active) {
  EffectItemController->SetActiveItemEff(effect, active);
}

void BaseItemController::CheckTaskComplete() {
  if (!Is(ITEM_STATUS::NONE)) return;
  const bool main = Data().TaskConditionContainItem(itemData->ID);
  // The order mark has precedence: the daily mark is looked up only when no order wants the item.
  EffectItemController->SetActiveTaskComplete(main);
  if (main) return;
  EffectItemController->SetActiveDailyTaskComplete(
      DailyTasksManager::Instance()->DailyTaskConditionContainItem(itemData->ID));
}

bool BaseItemController::TaskRequired() const { return EffectItemController->TaskRequired(); }

bool BaseItemController::DailyGameTaskRequired() const {
  return EffectItemController->DailyGameTaskRequired();
}

void BaseItemController::SetPlaceHolderParent(IHolder* ih) { placeHolderParent = ih; }

}  // namespace mg
