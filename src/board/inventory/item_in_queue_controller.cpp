/*
 * Runs the button of an item that waits for a place on the board. SetUpData must come first, as a
 * tap relies on the item it stores. The tap moves that item from the saved queue to a random free
 * cell and ends the button, while a separate loop shows beginners a hand.
 */
#include "board/inventory/item_in_queue_controller.h"

#include "board/game_play_controller.h"
#include "board/item/item_rules.h"
#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/widgets/display_item.h"
#include "engine/text/label.h"
#include "ui/hud/game_play_state.h"

namespace mg {
namespace {

constexpr double kAnnounceDelay = 0.16;
constexpr double kHintPause = 5, kHintSeconds = 2;

bool AreHintsSuspended() { return GamePlayState::Current()->ignoreLoopTutorial; }

}  // namespace

void ItemInQueueController::SetUpData(ItemPtr item) {
  iid = std::move(item);
  node().Get<DisplayItem>()->SetUpData("icon_" + iid->ID, "", true, "");
  UpDateNumber();
}

void ItemInQueueController::UpDateNumber() {
  const auto count = std::ranges::count_if(Data().GetGameData().ListItemInQueue, BelongsOnThisBoard);
  txtNumber->SetText(std::to_string(count));
  notification->SetActive(count > 1);
}

void ItemInQueueController::OnClick() {
  GamePlayController& board = *GamePlayController::Instance();
  IHolder* cell = board.GetRandomEmptyItemHolder();
  // With no free cell the tap does nothing and the item keeps waiting. A doomed node can still get
  // a tap, which would otherwise spawn the item twice.
  if (!cell || node().IsDoomed()) return;
  iid->Point = cell->GetPoint();
  board.goInQueue = nullptr;
  // Destroy does not act at once: the lines below still read the item and the position from this
  // button.
  node().Destroy();
  Data().RemoveItemInQueue(iid);
  board.SpawnItemController(iid, *cell, node().WorldPosition());
  PlaySoundGamePlay("sfx_spawn_manual");
  // The board does the waiting, as this button is gone by then.
  board.AfterEvenIfHidden(RealSeconds(kAnnounceDelay), [&board, id = iid->ID] {
    Broadcast(Msg::OnItemSpawned, ItemEvent{id, ITEM_STATUS::NONE});
    board.CheckSubTypeDrop();
  });
}

void ItemInQueueController::Update() {
  // Hides the hand as soon as hints are suspended, without waiting for its 2 seconds to run out.
  if (goHand->IsActive() && AreHintsSuspended()) SetHandTutOff();
}

Routine ItemInQueueController::Hint() {
  // The level is read anew each round, so the loop ends once the player has outgrown the hints. On
  // a full board the round is skipped after its 5 second pause.
  while (Data().Level() <= kLastBeginnerLevel) {
    co_await Seconds(kHintPause);
    if (!GamePlayController::Instance()->GetRandomEmptyItemHolder()) continue;
    goHand->SetActive(!AreHintsSuspended());
    co_await Seconds(kHintSeconds);
    SetHandTutOff();
  }
}

}  // namespace mg
