/*
 * Handles taps and drops on the inventory button. A tap opens the panel and marks granted slots as
 * seen. A drop is only judged here: an accepted item gets a flag, and it does the storing itself.
 * The tutorial message goes out for most drops, after the effect if the item was accepted.
 */
#include "board/inventory/inventory_holder.h"

#include "board/game_play_controller.h"
#include "board/inventory/inventory_panel_controller.h"
#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "engine/text/localization.h"
#include "ui/hud/button_event.h"
#include "ui/hud/game_play_state.h"

namespace mg {
namespace {

constexpr double kEffectSeconds = 0.5;

void Refuse(const char* noticeKey) {
  PlaySfx("sfx_error");
  GamePlayState::Current()->ShowNotification(Loc(noticeKey));
}

}  // namespace

void InventoryHolder::Start() {
  const GameData& save = Data().GetGameData();
  // The save keeps the granted count as it stood at the last tap, so 3 granted against 2 seen
  // shows the tag.
  newTag->SetActive(save.InventorySlotBoughtNewActive < save.InventorySlotBought);
}

void InventoryHolder::OnPointerClick(const PointerEvent&) {
  if (!CanClick) return;
  ipc->OnShow();
  newTag->SetActive(false);
  GameData& save = Data().GetGameData();
  save.InventorySlotBoughtNewActive = save.InventorySlotBought;
  LogButtonEvent("BTN_INVENTORY");
}

void InventoryHolder::OnDrop(const PointerEvent& event) {
  if (!GamePlayController::Instance()->CurrentMoveItem) return;
  auto* dropped = event.dragged ? event.dragged->Get<IItem>() : nullptr;
  // Room is tested before the item's state, so with a full inventory even an item in a bubble gets
  // this refusal and the offer.
  if (dropped && !Data().CanPutItemInInventory()) {
    Refuse("noti_inventory_full");
    InventoryPanelController::OfferMoreRoom();
  } else if (dropped && dropped->GetIngameItemData()->ITEM_STATUS == ITEM_STATUS::NONE) {
    const IngameItemData& item = *dropped->GetIngameItemData();
    const int kind = ItemId::Of(item.ID).kind;
    // Refused without a sound or notice, unlike a running chest.
    if (kind == item_kind::kUnstorable) return;
    if (kind == item_kind::kChest && item.UnlockStart == unlock_state::kRunning)
      return Refuse("noti_cant_put_into_inventory");
    // The item stores itself when its drag ends, which is next.
    dropped->IsDropInventory = true;
    StartTask(Accept());
    return;
  }
  Broadcast(Msg::OnTutorial20000000);
}

Routine InventoryHolder::Accept() {
  effect->SetActive(true);
  PlaySoundGamePlay("sfx_spawn_manual");
  co_await RealSeconds(kEffectSeconds);
  effect->SetActive(false);
  // Sent only now for an accepted item, since OnDrop returns before its own broadcast.
  Broadcast(Msg::OnTutorial20000000);
}

}  // namespace mg
