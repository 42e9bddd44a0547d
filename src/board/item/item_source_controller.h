// The part of an item that keeps its tap stock: it refills a generator, and finishes a chest or an oven.
// Its operations answer whether the item's marks need refreshing.
#pragma once

#include "core/records/ingame_item_data.h"
#include "engine/scene/component.h"

namespace mg {

class EffectItemController;

class ItemSourceController : public Component {
 public:
  void SetUpData(ItemPtr data, const ItemDataBase& row, mg::EffectItemController& overlay);
  bool SetCurrentItemCandrop();
  bool OnTick();

 private:
  bool FinishIfDue();
  void Recharge();

  ItemPtr itemData;
  const ItemDataBase* itemDataBase = nullptr;
  Ref<mg::EffectItemController> EffectItemController;
};

}  // namespace mg
