/*
 * Lets a cell find its own item and react to the pointer during a drag. Entering or leaving the
 * cell offers it to the dragged item as a landing place and switches the merge effects on or off,
 * while a drop settles a merge. Each handler reads the dragged item afresh from the board and does
 * nothing more without one.
 */
#include "board/grid/item_holder.h"

#include "board/game_play_controller.h"
#include "engine/draw/image.h"

namespace mg {

Point ItemHolder::GetPoint() {
  // The node's name is parsed at the first call only, so it must be set before then; renaming the
  // node later has no effect.
  if (!std::exchange(isInit, true)) Point = mg::Point(node().name);
  return Point;
}

bool ItemHolder::IsEmptyHolder() {
  // The remembered item counts only while its node is a child of this cell. Otherwise the children
  // are searched again, so a lifted item leaves the cell empty without having to report it.
  if (!ItemController || ItemController->node().Parent() != &node()) {
    ItemController = node().ChildCount() > 0 ? node().GetInChildren<IItem>() : nullptr;
  }
  return !ItemController;
}

ItemPtr ItemHolder::GetChildIngameItemData() {
  const IItem* item = GetIItem();
  return item ? item->GetIngameItemData() : nullptr;
}

void ItemHolder::SetIItem(IItem* item) { ItemController = item; }

Vec2 ItemHolder::GetPosition() const { return node().WorldPosition(); }

IItem* ItemHolder::currentMoving() { return GamePlayController::Instance()->CurrentMoveItem; }

void ItemHolder::OnPointerEnter(const PointerEvent&) {
  GamePlayController::Instance()->isOnBoard = true;
  IItem* dragged = currentMoving();
  if (!dragged) return;
  OfferAsTarget(*dragged);
  if (IItem* match = MatchFor(*dragged)) {
    match->DOCanMergeAnimation(Vec2(0));
    dragged->SetActiveItemEff(ITEM_EFFECT::effCanMerge, true);
  }
}

void ItemHolder::OnPointerExit(const PointerEvent&) {
  GamePlayController& board = *GamePlayController::Instance();
  board.isOnBoard = false;
  IItem* dragged = currentMoving();
  if (!dragged) return;
  OfferAsTarget(*dragged);
  if (IItem* match = MatchFor(*dragged)) {
    match->KillCanMergeAnimation();
    dragged->SetActiveItemEff(ITEM_EFFECT::effCanMerge, false);
    // The hinted pair nods together, so leaving a match that belongs to it stops both; the same
    // goes for the dragged item.
    board.CheckKillCanMergeAnimation(match);
    board.CheckKillCanMergeAnimation(dragged);
  }
}

// A cobwebbed item cannot swap, so this is the only way in which it becomes a target.
void ItemHolder::OnDrop(const PointerEvent& event) {
  IItem* dragged = currentMoving();
  if (dragged && event.dragged == &dragged->node() && MatchFor(*dragged)) dragged->SetPlaceHolderParent(this);
}

void ItemHolder::LateUpdate() {
  const IItem* item = GetIItem();
  tile->color = item && item->TaskRequired() ? wantedTile : plainTile;
}

void ItemHolder::OfferAsTarget(IItem& dragged) {
  const IItem* item = GetIItem();
  // An empty cell is accepted at once. An occupied one must hold another item that can swap, so
  // the dragged item never offers its own place through itself.
  if (!item || (item != &dragged && item->CanSwap())) dragged.SetPlaceHolderParent(this);
}

IItem* ItemHolder::MatchFor(const IItem& dragged) {
  IItem* item = GetIItem();
  const ItemPtr record = dragged.GetIngameItemData();
  // Both sides must agree: the dragged record has to be mergeable, and the item here has to accept
  // its ID.
  return item && item != &dragged && record->CanMerge() && item->CanMerge(record->ID) ? item : nullptr;
}

}  // namespace mg
