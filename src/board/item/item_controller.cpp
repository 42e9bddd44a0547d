/*
 * Answers taps and clock ticks for a board item. A first tap selects the item; a tap while it is
 * selected goes to OnSecondTap, which uses it up, drops something from it, or shows that its stock
 * has run out. OnTick drives the wait of a running chest or oven and hands over to
 * SetCurrentItemCandrop when the wait is over.
 */
#include "board/item/item_controller.h"

#include "board/effects/effect_item_controller.h"
#include "board/game_play_controller.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/item/item_rules.h"
#include "board/item/use_item.h"
#include "core/audio/audio_controller.h"
#include "core/clock/global_timer.h"
#include "core/developer/cheat_controller.h"
#include "core/resource_helper.h"
#include "ui/hud/game_play_state.h"
#include "ui/hud/ui_controller.h"

namespace mg {

void ItemController::SetUpItemStatusNone() {
  if (IsKind(item_kind::kRecipeContainer)) SetUpRecipe();
  // An oven needs no tap to start: it begins its wait when it is first set up as a free item. The
  // state goes into the record, so a later set-up finds it running and does not restart the clock.
  if (IsKind(item_kind::kOven) && itemData->UnlockStart == unlock_state::kIdle) {
    itemData->UnlockStart = unlock_state::kRunning;
    itemData->DropItemTimeStamp = GameNow();
  }
  BaseItemController::SetUpItemStatusNone();
}

std::string ItemController::GetInitItemID(const std::string& root) {
  return GamePlayController::Instance()->GetInitItemID(root);
}

void ItemController::OnPointerClick(const PointerEvent&) {
  if (auto cheats = ResourceHelper::Instance()->cc) cheats->SetCheatText(itemData->ID);
  if (itemData->CanTap() && canTap && !BoardController->CurrentMoveItem) OnSelectItem(false);
}

void ItemController::OnSelectItem(bool irgnoreDOKill) {
  if (itemData->ID == kDoorToSecondBoard || itemData->ID == kDoorToFirstBoard) {
    GamePlayState::Current()->MoveToBoard(itemData->ID == kDoorToSecondBoard ? 1 : 0);
  }
  EffectItemController->DOSelectAnimation(irgnoreDOKill);
  if (IsSelected()) return OnSecondTap();
  PlaySoundGamePlay(Is(ITEM_STATUS::DOUBLE_BUBBLE) ? "sfx_bubble_spawn" : "sfx_spawn_manual");
  OnReSelectItem();
  GamePlayController::Instance()->CheckShowOfferHourglass();
}

void ItemController::OnSecondTap() {
  // An item in a bubble can be selected, but its content cannot be used yet.
  if (!Is(ITEM_STATUS::NONE)) return;
  if (IsKind(item_kind::kUseItem)) {
    UseItem(*itemDataBase, node().WorldPosition(), *BoardController);
    UseUp();
  } else if (isSource && itemData->CurrentItemCandrop <= 0) {
    OnTapWhileEmpty();
  } else if (isSource || IsChestOrOvenIn(unlock_state::kReady)) {
    DropItemWhenClick();
  }
}

void ItemController::OnTapWhileEmpty() {
  PlaySoundGamePlay("sfx_cant_spawn");
  EffectItemController->Flash(ITEM_EFFECT::goRecharging, kNoticeSeconds);
  CheckCanDropItem();
  UIController::Instance()->InfoDetailController->DoEffectBtnRecharge();
}

void ItemController::OnTick() {
  BaseItemController::OnTick();
  if (!Is(ITEM_STATUS::NONE) || !IsChestOrOvenIn(unlock_state::kRunning)) return;
  const double elapsed = GameNow() - itemData->DropItemTimeStamp;
  // With StackRecharge at 120, an elapsed time of 30 puts the clock at 0.25, and 120 goes on to
  // the finish below.
  if (elapsed < itemDataBase->StackRecharge) {
    EffectItemController->ShowClock(static_cast<float>(elapsed / itemDataBase->StackRecharge));
    return;
  }
  if (IsKind(item_kind::kOven)) PlaySoundGamePlay("sfx_oven_complete");
  SetCurrentItemCandrop();
}

}  // namespace mg
