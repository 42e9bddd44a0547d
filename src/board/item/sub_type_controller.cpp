/*
 * Runs an item's own production. OnTick compares the stored time stamp with the clock and, once
 * the recharge time has passed, has the item data set its stock and tells the board to check for
 * drops. DropItem spends that stock, one spawned item for each free neighbouring cell. Both work
 * on the item data that SetUpData hands over, so it has to run before either.
 */
#include "board/item/sub_type_controller.h"

#include "board/effects/effect_item_controller.h"
#include "board/grid/board_controller.h"
#include "core/audio/audio_controller.h"
#include "core/clock/global_timer.h"
#include "core/records/item_data_base.h"

namespace mg {

void SubTypeController::SetUpData(ItemPtr data, const ItemDataBase& row, mg::EffectItemController& overlay,
                                  mg::BoardController& board) {
  itemData = std::move(data);
  itemDataBase = &row;
  EffectItemController = overlay;
  BoardController = board;
}

bool SubTypeController::OnTick() {
  // A stamp ahead of the clock would make the elapsed time negative, so the wait starts again from
  // now.
  if (GameNow() < itemData->SubTypeDropTimeStamp) {
    itemData->SubTypeDropTimeStamp = GameNow();
    itemData->StackSubType = 0;
  }
  const double elapsed = GameNow() - itemData->SubTypeDropTimeStamp;
  if (elapsed >= itemDataBase->SubTypeRecharge) {
    itemData->SetCurrentSubTypeItemCandrop(*itemDataBase, GameNow());
    BoardController->CheckSubTypeDrop();
    return true;
  }
  // With a recharge of 120 and 30 elapsed the clock gets 0.25. A recharge of 0 has already
  // returned above, so it never divides here.
  if (itemData->StackSubType <= 0 && itemData->CurrentSubTypeItemCandrop <= 0) {
    EffectItemController->ShowClock(static_cast<float>(elapsed / itemDataBase->SubTypeRecharge));
  }
  return false;
}

bool SubTypeController::DropItem() {
  int& stock = itemData->CurrentSubTypeItemCandrop;
  const bool hadStock = stock > 0;
  for (IHolder* cell : BoardController->GetNeighborsPoint(itemData->Point)) {
    if (stock <= 0) break;
    if (!BoardController->IsFree(cell->GetPoint())) continue;
    // `stock` refers to the item data itself. A stock of 2 leaves a stack of 1 after the first
    // spawn and 0 after the second.
    itemData->StackSubType = --stock != 0 ? 1 : 0;
    BoardController->SpawnItemController(itemData->GetItemSubTypeCanDropID(*itemDataBase), *cell,
                                         node().WorldPosition(), ITEM_STATUS::NONE);
    PlaySoundGamePlay("sfx_spawn_auto");
  }
  // The free cells ran out first: the rest stays in stock and the mark stays on.
  if (stock > 0) return false;
  stock = 0;
  EffectItemController->SetActiveItemEff(ITEM_EFFECT::effCanDropSub, false);
  if (hadStock) BoardController->OnReShowInfo(itemData);
  return true;
}

}  // namespace mg
