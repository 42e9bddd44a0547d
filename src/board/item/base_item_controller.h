// A board item apart from the player's fingers: its look for each status, its marks, its motions, its stock
// and timers, and its replacement and removal. ItemController adds taps, drags, merges and recipes.
#pragma once

#include <string>

#include "board/item/item.h"
#include "core/records/item_data_base.h"

namespace mg {

class BoardController;
class EffectItemController;
class Image;
class ItemSourceController;
class ItemTy8EffectController;
class SubTypeController;
class Tween;

class BaseItemController : public IItem {
 public:
  Ref<Image> Icon;
  Ref<mg::EffectItemController> EffectItemController;
  float timeMoveItem = 0.2f;
  bool IgnoreByTutorial = false;

  // ---- Life (base_item_controller.cpp).
  const ItemDataBase* GetItemDataBase() const override { return itemDataBase; }
  ItemPtr GetIngameItemData() const override { return itemData; }
  void SetUpData(ItemPtr data) override;
  void ReSetUpData() override;
  // Takes effect at the end of the frame; a second request before then is dropped.
  void Change2OtherItem(std::string ID, bool saveData);
  void OnRemove() override;
  void OnRemoveWhenSevice() override;
  void DropIntoInventory();

  void OnReSelectItem();
  void OnDeselectItem() override;
  void SetActiveItemEff(ITEM_EFFECT effect, bool active) override;
  void CheckTaskComplete() override;
  bool TaskRequired() const override;
  bool DailyGameTaskRequired() const override;

  bool CanMove() const { return itemData->CanMove() && canTap; }
  bool CanSwap() const override { return itemData->CanMove(); }
  bool CanMerge(const std::string& ID) const override {
    return itemData->CanMerge() && !IsMaxLevel() && ID == itemData->ID;
  }
  bool IsMaxLevel() const override { return itemDataBase->IsTopOfChain(); }
  void SetPlaceHolderParent(IHolder* ih) override;
  IHolder* GetPlaceHolderParent() const override { return placeHolderParent; }
  void RemovePlaceHolder() override { placeHolderParent = parentToReturnTo = nullptr; }
  void SetPoint(Point p) override { itemData->Point = p; }

  // ---- Bubbles, cobwebs, cartons and chests (base_item_controller_status.cpp).
  void UnLockSealCarton() override;
  void CalculatePriority() override;
  int GetPriority() const override { return Priority; }
  void SetEnableCanOpenChest(bool active) override;
  void SetWatchingAdsBubble(bool active) override { WatchingAdsBubble = active; }

  // ---- Stock and timers (base_item_controller_drops.cpp).
  void DropItemWhenClick() override;
  void CheckCanDropItem() override;
  void SetCurrentItemCandrop();
  void CheckSubTypeDrop() override;
  void DoAddTimeAnimation(float percent) override;
  void OnTick() override;
  void OnAddTime(int sec) override;

  // ---- Motion (base_item_controller_motion.cpp).
  void SetTranformParent(Node& parent) override;
  void DoResetLocalPosition() override;
  void DoMoveToCenter(bool showEffect, float time) override;
  void MoveServe(Node& target) override;
  void DOCanMergeAnimation(Vec2 direction) override;
  void KillCanMergeAnimation() override;
  void DOSpawnAnimation() override;

 protected:
  static constexpr float kReturnSeconds = 0.3f;
  // How long "Board full" and "Recharging" stay up.
  static constexpr float kNoticeSeconds = 1.2f;

  virtual void SetUpItemStatusNone();
  virtual std::string GetInitItemID(const std::string& root) = 0;

  bool Is(ITEM_STATUS status) const { return itemData->ITEM_STATUS == status; }
  bool IsKind(int kind) const { return itemDataBase->ItemType == kind; }
  bool IsChestOrOvenIn(int unlockState) const {
    return (IsKind(item_kind::kChest) || IsKind(item_kind::kOven)) && itemData->UnlockStart == unlockState;
  }
  bool IsSelected() const;
  bool IsLifted() const;
  // Out of its cell, above everything else on the board, and out of the pointer's way.
  void RaiseAboveBoard();
  void SettleIn(IHolder& cell, float seconds);
  // For an item that has done its work: it goes, and the producers may take its cell.
  void UseUp();

  ItemPtr itemData;
  const ItemDataBase* itemDataBase = nullptr;
  Ref<mg::BoardController> BoardController;
  Ref<IHolder> parentToReturnTo;
  Ref<IHolder> placeHolderParent;
  Ref<mg::ItemTy8EffectController> ItemTy8EffectController;
  bool isSource = false;
  bool canTap = true;  // false while the item slides or flies

 private:
  void SetBoadController();
  Routine Replace(std::string ID, bool saveData);
  void ReleaseParts();
  void ReturnToPool();

  void SetUpItemStatus();
  void SetIcon();
  void ShowStatusPicture(int index);
  void SetUpChestMarks();
  bool HasBubbleExpired() const;
  void BreakBubble();
  void TickBubble();

  bool PayForDrop();
  void DOCanDropItemAnimation();
  void OnExhausted();
  void SetUpProducingParts();

  Routine Nod(Vec2 direction);
  void PlayRestingAnimation();
  void StopSlide();
  void EndSlide();

  Ref<mg::SubTypeController> SubTypeController;
  Ref<mg::ItemSourceController> ItemSourceController;
  int Priority = 0;
  bool WatchingAdsBubble = false;
  bool isChange2OtherItem = false;
  Ref<Node> raisedCell_;  // The cell drawn over its neighbours while the item slides into it.
  Ref<Tween> slide_;
  RoutineHandle nod_, replacement_;
};

}  // namespace mg
