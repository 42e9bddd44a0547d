/*
 * Handles what an item gives out: stock dropped by taps, stock a producer drops by itself, and the
 * timers behind both. SetUpProducingParts attaches the helper parts and subscribes to the clock.
 * Taps, ticks and skipped time then change the counts in itemData, and CheckCanDropItem turns
 * those counts into marks and animations. An item whose stock has run out may be replaced or
 * removed there, so callers should treat that call as their last step.
 */
#include "board/effects/effect_item_controller.h"
#include "board/grid/board_controller.h"
#include "board/item/base_item_controller.h"
#include "board/item/item_rules.h"
#include "board/item/item_source_controller.h"
#include "board/item/sub_type_controller.h"
#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/pool/smart_pool.h"
#include "core/resource_helper.h"
#include "services/notifications/push_notification_controller.h"
#include "ui/hud/ui_controller.h"

namespace mg {
namespace {

constexpr float kTimeSkipEffectSeconds = 0.5f;

template <class Part>
Part& Attached(Ref<Part>& part, const PoolTemplate& pattern, Node& item) {
  // A part that is already attached is reused, so setting up twice does not stack a second one.
  // ReleaseParts empties the reference.
  if (!part) part = SmartPool::Instance()->Spawn(pattern, item).template Get<Part>();
  return *part;
}

bool DropsForFree(const ItemDataBase& row) {
  return row.ItemType == item_kind::kChest || row.ItemType == item_kind::kFreeSource;
}

}  // namespace

void BaseItemController::SetUpProducingParts() {
  const ResourceHelper& resources = *ResourceHelper::Instance();
  isSource = itemDataBase->CanDropItem();
  const bool producer = itemDataBase->IsProducer();
  // A running unlock needs the clock even if the item has nothing to drop yet.
  if (isSource || producer || itemData->UnlockStart == unlock_state::kRunning) {
    GlobalTimer::Instance()->SubcribeITimer(*this);
  }
  bool changed = isSource || producer;
  if (isSource || itemData->UnlockStart != unlock_state::kIdle) {
    auto& part = Attached(ItemSourceController, resources.pfItemSourceController, node());
    part.SetUpData(itemData, *itemDataBase, *EffectItemController);
    changed |= part.SetCurrentItemCandrop();
  }
  if (producer) {
    // The stock is brought up to the present time before the part is set up with the same record.
    itemData->SetCurrentSubTypeItemCandrop(*itemDataBase, GameNow());
    Attached(SubTypeController, resources.pfSubTypeController, node())
        .SetUpData(itemData, *itemDataBase, *EffectItemController, *BoardController);
  }
  // Waits until both parts are ready, since it weighs both counts and may remove the item.
  if (changed) CheckCanDropItem();
}

void BaseItemController::DropItemWhenClick() {
  // The checks run from stock to cell to payment, so a full board or an empty stock never costs
  // energy.
  if (itemData->CurrentItemCandrop <= 0) return;
  IHolder* cell = BoardController->GetEmptyItemHolderNearest(itemData->Point);
  if (!cell) {
    PlaySoundGamePlay("sfx_cant_spawn");
    EffectItemController->Flash(ITEM_EFFECT::goFull, kNoticeSeconds);
    return;
  }
  if (!PayForDrop()) return;
  PlaySoundGamePlay("sfx_spawn_manual");
  // The count is lowered first, then Stack tells whether any stock is left: 3 becomes 2 with Stack
  // 1, and 1 becomes 0 with Stack 0.
  itemData->Stack = --itemData->CurrentItemCandrop != 0 ? 1 : 0;
  if (itemData->CurrentItemCandrop == 0) {
    if (const auto push = PushNotificationController::Instance()) push->ReSetNoti_ItemRecharged();
  }

  std::string id = GetInitItemID(fmt::format("{}_{}", itemDataBase->ItemTypeID, itemDataBase->ItemType));
  // An empty result means that no particular item is prescribed for this drop, so the record picks
  // one from its table row.
  if (id.empty()) id = itemData->GetItemCanDropID(*itemDataBase);
  const ITEM_STATUS status = IsKind(item_kind::kCobwebSource) ? ITEM_STATUS::COBWEBBED : ITEM_STATUS::NONE;
  BoardController->SpawnItemController(id, *cell, node().WorldPosition(), status);
  Broadcast(Msg::OnItemSpawned, ItemEvent{id, ITEM_STATUS::NONE});
  Broadcast(Msg::OnItemOnBoardChange);
  // Comes last, because after the final drop it can send this very item back to the pool.
  CheckCanDropItem();
}

bool BaseItemController::PayForDrop() {
  if (DropsForFree(*itemDataBase) || Data().IsInfinityEnergy) return true;
  // Without energy the purchase offer opens and the drop is refused, with the stock untouched.
  if (Data().Energy() <= 0) {
    if (auto hud = UIController::Instance()) hud->ShowBuyEnergy();
    return false;
  }
  Data().AddEnergy(-1, true);
  return true;
}

void BaseItemController::CheckCanDropItem() {
  BoardController->OnReShowInfo(itemData);
  const bool ready = itemData->CurrentItemCandrop > 0, waiting = itemData->CurrentSubTypeItemCandrop > 0;
  if (ready || waiting) EffectItemController->HideClock();
  // Tappable stock wins over the producer's own. With 0 and 2 the tap marks go off and the item
  // pulses; with 0 and 0 it counts as exhausted.
  if (ready) return DOCanDropItemAnimation();

  SetActiveItemEff(ITEM_EFFECT::goTapMe, false);
  SetActiveItemEff(ITEM_EFFECT::effCanDrop, false);
  SetActiveItemEff(ITEM_EFFECT::effCanDropSub, waiting);
  waiting ? DOCanMergeAnimation(Vec2(0)) : OnExhausted();
}

void BaseItemController::DOCanDropItemAnimation() {
  if (!IsKind(item_kind::kGenerator) && !IsKind(item_kind::kUseItem)) {
    SetActiveItemEff(ITEM_EFFECT::effChestCanDrop, true);
  }
  if (!DropsForFree(*itemDataBase)) SetActiveItemEff(ITEM_EFFECT::effCanDrop, true);
  if (Data().Level() <= kLastBeginnerLevel) SetActiveItemEff(ITEM_EFFECT::goTapMe, true);
  EffectItemController->PlayAnimationItemTouchIdle();
}

void BaseItemController::OnExhausted() {
  const std::string& next = itemDataBase->DropItemLastID;
  // The count is never above 0 here, so this second test catches negative counts, which do not use
  // the item up.
  if (next.empty() || itemData->CurrentItemCandrop != 0) {
    EffectItemController->PlayAnimationDefault();
  } else if (next == item_id::kRemoved) {
    UseUp();
  } else {
    Change2OtherItem(next, false);
    // The replacement only happens at the end of the frame. Selecting the item now lets Replace
    // find it selected and show the new item's info.
    OnReSelectItem();
  }
}

void BaseItemController::SetCurrentItemCandrop() {
  if (ItemSourceController && ItemSourceController->SetCurrentItemCandrop()) CheckCanDropItem();
}

void BaseItemController::CheckSubTypeDrop() {
  if (!SubTypeController || !SubTypeController->DropItem()) return;
  PlayRestingAnimation();
  BoardController->CheckKillCanMergeAnimation(this);
}

void BaseItemController::DoAddTimeAnimation(float percent) {
  // The overlay takes no changes while its clock runs, so the marks catch up afterwards.
  EffectItemController->ShowClock(percent, true, [this] {
    EffectItemController->SetActiveSelecting(IsSelected() && !IsLifted());
    CheckTaskComplete();
    if (isSource || SubTypeController || IsChestOrOvenIn(unlock_state::kReady)) CheckCanDropItem();
  });
}

void BaseItemController::OnTick() {
  if (Is(ITEM_STATUS::DOUBLE_BUBBLE)) return TickBubble();
  if (isSource && ItemSourceController->OnTick()) CheckCanDropItem();
  // The check above may have used the item up and released its parts, so the reference is tested
  // again here.
  if (SubTypeController && SubTypeController->OnTick()) CheckCanDropItem();
}

void BaseItemController::OnAddTime(int sec) {
  const bool recharges = isSource || IsChestOrOvenIn(unlock_state::kRunning);
  // Time is skipped by moving the stamp back: 1000 with 60 seconds becomes 940, as if the timer
  // had been set a minute earlier.
  if (recharges) itemData->DropItemTimeStamp -= sec;
  if (SubTypeController) itemData->SubTypeDropTimeStamp -= sec;
  if (recharges || SubTypeController)
    EffectItemController->Flash(ITEM_EFFECT::effUseTimeSkip, kTimeSkipEffectSeconds);
  // Applies the skipped time at once instead of at the next tick of the clock.
  OnTick();
}

}  // namespace mg
