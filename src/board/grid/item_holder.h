// One cell of the board, named "X_Y". It keeps track of its item, and tells a dragged item that passes over
// it where it would land.
#pragma once

#include "board/grid/holder.h"
#include "engine/input/pointer.h"

namespace mg {

class Image;

class ItemHolder : public IHolder, public IHoverHandler, public IDropHandler {
 public:
  // The square under the cell, which turns green under an item that an order asks for.
  Ref<Image> tile;
  Color plainTile, wantedTile;

  mg::Point GetPoint() override;
  bool IsEmptyHolder() override;
  ItemPtr GetChildIngameItemData() override;
  IItem* GetIItem() override { return IsEmptyHolder() ? nullptr : ItemController.Get(); }
  void SetIItem(IItem* item) override;
  Vec2 GetPosition() const override;

  void SetItemController(IItem* item) { SetIItem(item); }
  // Cells have no drawing order of their own: a tutorial lifts one through its node.
  void ChangeCanvasOrder(int /*sortingOrder*/) {}
  void ResetCanvasOrder() {}
  static IItem* currentMoving();

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnDrop(const PointerEvent& event) override;

 private:
  void LateUpdate() override;
  void OfferAsTarget(IItem& dragged);
  IItem* MatchFor(const IItem& dragged);

  mg::Point Point;
  Ref<IItem> ItemController;
  bool isInit = false;
};

}  // namespace mg
