/*
 * Lets the player lift an item and decides what its landing means. OnBeginDrag remembers the start
 * cell and claims CurrentMoveItem, OnDrag records the finger, and Update eases the item towards it
 * until OnEndDrag settles the matter. DropOnBoard tries, in this order, a move to a free cell, a
 * recipe slot, a merge and a swap; without a target cell the item goes back. ChangePointAfterDrag
 * serves move, merge and swap alike and needs both parentToReturnTo and placeHolderParent to be
 * set.
 */
#include "board/effects/effect_item_controller.h"
#include "board/game_play_controller.h"
#include "board/item/item_controller.h"
#include "core/bus/message_manager.h"
#include "engine/scene/time.h"

namespace mg {
namespace {

// The share of its way to the finger that a lifted item covers in a frame.
constexpr float kFollowShare = 15 * Time::kFixedDelta;
constexpr float kLiftedScale = 1.18f;
constexpr float kMergeSlideSeconds = 0.1f;

}  // namespace

void ItemController::OnBeginDrag(const PointerEvent& event) {
  if (!CanMove() || BoardController->CurrentMoveItem) return;
  parentToReturnTo = BoardController->GetItemHolder(itemData->Point);
  placeHolderParent = nullptr;
  BoardController->OnDeselectCurrentItem();
  BoardController->CheckKillCanMergeAnimation(this);
  RaiseAboveBoard();
  BoardController->CurrentMoveItem = this;
  pos = event.position;
  // Keeping the distance to the finger stops the item from jumping until its centre lies under the
  // touch.
  offset = node().WorldPosition() - pos;
}

void ItemController::OnDrag(const PointerEvent& event) {
  if (BoardController->GlobalMove()) pos = event.position;
}

void ItemController::Update() {
  if (!parentToReturnTo) return;
  // A frame covers a fixed share of the distance that remains, so the item starts fast and slows
  // down as it nears the finger.
  node().SetWorldPosition(glm::mix(node().WorldPosition(), pos + offset, kFollowShare));
  node().scale = glm::mix(node().scale, Vec2(kLiftedScale), kFollowShare);
}

void ItemController::OnEndDrag(const PointerEvent&) {
  if (!IsLifted()) return;
  if (!BoardController->GlobalMove()) return GoBack();
  // The exchange clears the mark as it reads it, so the next drag does not end in the inventory as
  // well.
  if (std::exchange(IsDropInventory, false)) {
    DropIntoInventory();
    Broadcast(Msg::OnItemSpawned, ItemEvent{itemData->ID, itemData->ITEM_STATUS});
    Broadcast(Msg::OnItemOnBoardChange);
    return;
  }
  DropOnBoard();
  BoardController->CheckKillCanMergeAnimation(this);
  BoardController->CheckSubTypeDrop();
}

void ItemController::DropOnBoard() {
  if (!placeHolderParent || !GamePlayController::Instance()->isOnBoard) return GoBack();
  IItem* occupant = placeHolderParent->GetIItem();
  if (!occupant) return OnMoveToPlaceHolderParent();

  if (const int slot = occupant->CanDropIntoType8(itemData->ID); slot != kNoSlot && Is(ITEM_STATUS::NONE)) {
    OnDropIntoItemType8(slot);
  } else if (itemData->CanMerge() && occupant->CanMerge(itemData->ID)) {
    OnMerge();
    Broadcast(Msg::OnItemMerged, ItemEvent{itemData->ID});
  } else {
    OnSwap();
  }
}

void ItemController::GoBack() {
  DoResetLocalPosition();
  OnReSelectItem();
}

void ItemController::OnMoveToPlaceHolderParent() {
  ChangePointAfterDrag(false);
  RemovePlaceHolder();
  OnReSelectItem();
}

void ItemController::OnSwap() {
  // The occupant has to be fetched first, since ChangePointAfterDrag puts the dragged item into
  // that cell in its place.
  IItem& occupant = *placeHolderParent->GetIItem();
  ChangePointAfterDrag(false);
  // The cell that the drag began on is free now, so there is always one.
  IHolder& refuge = *NearestFreeCell();
  refuge.SetIItem(&occupant);
  occupant.SetPoint(refuge.GetPoint());
  occupant.RemovePlaceHolder();
  occupant.SetTranformParent(refuge.node());
  occupant.DoMoveToCenter(false, kReturnSeconds);
  BoardController->CheckKillCanMergeAnimation(&occupant);
  RemovePlaceHolder();
  OnReSelectItem();
}

void ItemController::ChangePointAfterDrag(bool onMerge) {
  parentToReturnTo->SetIItem(nullptr);
  placeHolderParent->SetIItem(this);
  SetPoint(placeHolderParent->GetPoint());
  SettleIn(*placeHolderParent, onMerge ? kMergeSlideSeconds : timeMoveItem);
}

IHolder* ItemController::NearestFreeCell() const {
  return BoardController->GetEmptyItemHolderNearest(itemData->Point);
}

}  // namespace mg
