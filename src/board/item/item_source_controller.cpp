/*
 * Keeps the tap stock in an item's record and moves it on with the clock. OnTick measures the time
 * since DropItemTimeStamp and, once a full period has passed, calls SetCurrentItemCandrop, which
 * refills or finishes the item according to its kind. SetUpData has to come first, since the other
 * methods use the record, the row and the overlay without checking them.
 */
#include "board/item/item_source_controller.h"

#include "board/effects/effect_item_controller.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "services/notifications/push_notification_controller.h"

namespace mg {

void ItemSourceController::SetUpData(ItemPtr data, const ItemDataBase& row,
                                     mg::EffectItemController& overlay) {
  itemData = std::move(data);
  itemDataBase = &row;
  EffectItemController = overlay;
}

bool ItemSourceController::SetCurrentItemCandrop() {
  switch (itemDataBase->ItemType) {
    case item_kind::kSource:
    case item_kind::kCobwebSource:
    case item_kind::kFreeSource:
      // A source that still has some stock keeps it; the refill waits for 0.
      if (itemData->CurrentItemCandrop == 0) itemData->CurrentItemCandrop = itemDataBase->MaxItemCanDrop();
      return false;
    case item_kind::kChest:
    case item_kind::kOven:
      return FinishIfDue();
    default:
      Recharge();
      return true;
  }
}

bool ItemSourceController::FinishIfDue() {
  if (itemData->UnlockStart != unlock_state::kRunning) return itemData->UnlockStart == unlock_state::kReady;
  if (GameNow() - itemData->DropItemTimeStamp < itemDataBase->StackRecharge) return false;
  itemData->CurrentItemCandrop = itemDataBase->MaxItemCanDrop();
  itemData->UnlockStart = unlock_state::kReady;
  // Emptying the field lets the next chest be offered for opening; an oven leaves it as it is.
  if (itemDataBase->ItemType == item_kind::kChest) Data().SetCurrentUnlockChest("");
  EffectItemController->HideClock();
  return true;
}

void ItemSourceController::Recharge() {
  const bool wasEmpty = itemData->CurrentItemCandrop == 0;
  itemData->SetCurrentItemCandrop(*itemDataBase, GameNow());
  if (wasEmpty && itemData->CurrentItemCandrop > 0) {
    if (const auto push = PushNotificationController::Instance()) push->ReSetNoti_ItemRecharged();
  }
}

bool ItemSourceController::OnTick() {
  const int period = itemDataBase->StackRecharge;
  if (period == 0) return false;
  // A stamp ahead of the clock would make the elapsed time negative, so the wait starts over from
  // now.
  if (GameNow() < itemData->DropItemTimeStamp) {
    itemData->DropItemTimeStamp = GameNow();
    itemData->Stack = 0;
  }
  const double elapsed = GameNow() - itemData->DropItemTimeStamp;
  if (elapsed >= period) return SetCurrentItemCandrop();
  if (itemData->Stack <= 0) EffectItemController->ShowClock(static_cast<float>(elapsed / period));
  return false;
}

}  // namespace mg
