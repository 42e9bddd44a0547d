// An item on the board, as the board, the cells and the screens see it. Item objects are pooled, so one that
// is kept across frames may by then stand for another record: keep the record or its InstanceID instead.
#pragma once

#include <string>

#include "board/effects/item_effect.h"
#include "core/clock/timer.h"
#include "core/records/ingame_item_data.h"
#include "engine/scene/component.h"

namespace mg {

class IHolder;

class IItem : public Component, public ITimer {
 public:
  virtual const ItemDataBase* GetItemDataBase() const = 0;
  // The record that stands in the board's list.
  virtual ItemPtr GetIngameItemData() const = 0;
  Node& GetTransform() const { return node(); }
  // For GlobalTimer::SubcribeITimer.
  IItem& GetITimer() { return *this; }

  // ---- Life.
  // Binds a record and starts from a clean look. An id that the item table lacks becomes a coin.
  virtual void SetUpData(ItemPtr itemData) = 0;
  // Brings the look and the marks up to date with the record.
  virtual void ReSetUpData() = 0;
  // Leaves the board, the save and the clock, and returns to the pool.
  virtual void OnRemove() = 0;
  // The same for an item that MoveServe has sent flying, which returns to the pool when it arrives.
  virtual void OnRemoveWhenSevice() = 0;

  // ---- Taps.
  // Selects the item; on the selected item, performs its tap action.
  virtual void OnSelectItem(bool irgnoreDOKill) = 0;
  virtual void OnDeselectItem() = 0;
  virtual void DropItemWhenClick() = 0;

  // ---- Drags.
  virtual bool CanSwap() const = 0;
  virtual bool CanMerge(const std::string& ID) const = 0;
  virtual bool IsMaxLevel() const = 0;
  // The recipe slot that would take an item of that id, or kNoSlot.
  static constexpr int kNoSlot = -1;
  virtual int CanDropIntoType8(const std::string& ID) = 0;
  virtual void CheckItemType8Slot() = 0;
  // The cell on which the drag would end now.
  virtual void SetPlaceHolderParent(IHolder* ih) = 0;
  virtual IHolder* GetPlaceHolderParent() const = 0;
  virtual void RemovePlaceHolder() = 0;
  virtual void SetTranformParent(Node& parent) = 0;
  virtual void SetPoint(Point p) = 0;
  // Set by the inventory button on a drop that it accepts: the end of the drag then stores the item.
  bool IsDropInventory = false;

  // ---- Motion.
  // Puts a lifted item back on its cell.
  virtual void DoResetLocalPosition() = 0;
  virtual void DoMoveToCenter(bool ShowEffect, float timeMove) = 0;
  virtual void MoveServe(Node& target) = 0;
  // Nods towards `direction`, or swells in welcome when it is zero.
  virtual void DOCanMergeAnimation(Vec2 direction) = 0;
  virtual void KillCanMergeAnimation() = 0;
  virtual void DOSpawnAnimation() = 0;
  // Runs the recharge clock up to `percent` of the wait.
  virtual void DoAddTimeAnimation(float percent) = 0;

  // ---- Marks and state.
  virtual void SetActiveItemEff(ITEM_EFFECT effect, bool active) = 0;
  virtual void CheckTaskComplete() = 0;
  virtual bool TaskRequired() const = 0;
  virtual bool DailyGameTaskRequired() const = 0;
  virtual void CalculatePriority() = 0;
  virtual int GetPriority() const = 0;
  virtual void CheckCanDropItem() = 0;
  virtual void CheckSubTypeDrop() = 0;
  virtual void UnLockSealCarton() = 0;
  virtual void SetEnableCanOpenChest(bool active) = 0;
  // A bubble does not break while its video shows.
  virtual void SetWatchingAdsBubble(bool active) = 0;
  virtual void DoPassvieTutorial() {}
};

}  // namespace mg
