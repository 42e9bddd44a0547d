// A board item in the player's hands: tapped, lifted and dropped, and so moved, swapped, merged or put into a
// recipe. The dragged object itself becomes the result of a merge.
#pragma once

#include <string>
#include <vector>

#include "board/item/base_item_controller.h"
#include "engine/input/pointer.h"

namespace mg {

struct ItemType8Config;

class ItemController : public BaseItemController, public IClickHandler, public IDragHandler {
 public:
  static constexpr char LUCKY_GIFT_ADS_NAME[] = "Ad_Luckygift_Bubble";
  // There is one bubble of each of these kinds at a time. Every visit to the board allows them anew.
  static inline bool canAddBubbleLuckyGift = true;
  static inline bool canAddBubble209_4_1 = true;

  // ---- Taps and timers (item_controller.cpp).
  void OnPointerClick(const PointerEvent& event) override;
  void OnSelectItem(bool irgnoreDOKill) override;
  void OnTick() override;

  // ---- Drags (item_controller_drag.cpp).
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  // ---- Recipes (item_controller_recipe.cpp).
  int CanDropIntoType8(const std::string& ID) override;
  bool CheckType8SlotIDs(const std::vector<std::string>& accepted, int slot, const std::string& ItemID);
  void CheckItemType8Slot() override;

 private:
  void SetUpItemStatusNone() override;
  std::string GetInitItemID(const std::string& root) override;
  void OnSecondTap();
  void OnTapWhileEmpty();

  void Update() override;
  void DropOnBoard();
  void GoBack();
  void OnMoveToPlaceHolderParent();
  void OnSwap();
  void ChangePointAfterDrag(bool onMerge);

  // ---- Merges (item_controller_merge.cpp).
  void OnMerge();
  void CheckSealCarton();
  void CheckDropItemAfterMerge(const ItemDataBase& newRow);
  bool DropBubbleOf(const ItemDataBase& newRow, bool mayBeTimeSkip);
  void RollLuckyGift();
  void SpawnBubble(const std::string& id, IHolder& cell);
  IHolder* NearestFreeCell() const;

  void SetUpRecipe();
  void OnDropIntoItemType8(int slot);

  const ItemType8Config* itemType8Config = nullptr;
  Vec2 offset{0};  // from the finger to the item
  Vec2 pos{0};     // of the finger
};

}  // namespace mg
