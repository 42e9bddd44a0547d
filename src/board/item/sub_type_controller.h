// The part of an item that produces by itself: it refills a stock of its own, and empties it into the free
// cells around the item.
#pragma once

#include "core/records/ingame_item_data.h"
#include "engine/scene/component.h"

namespace mg {

class BoardController;
class EffectItemController;

class SubTypeController : public Component {
 public:
  void SetUpData(ItemPtr data, const ItemDataBase& row, mg::EffectItemController& overlay,
                 mg::BoardController& board);
  // True when the stock was refilled.
  bool OnTick();
  // True when nothing is left to drop.
  bool DropItem();

 private:
  ItemPtr itemData;
  const ItemDataBase* itemDataBase = nullptr;
  Ref<mg::EffectItemController> EffectItemController;
  Ref<mg::BoardController> BoardController;
};

}  // namespace mg
