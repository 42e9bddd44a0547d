/*
 * Lets a developer spawn an item from a small panel on the HUD. BuildCheatPanel creates the
 * controller and gives it its text field; the Add button then reads the id from that field and
 * hands it to the board.
 */
#include "core/developer/cheat_controller.h"

#include "board/game_play_controller.h"
#include "core/bus/message_manager.h"
#include "core/developer/developer_mode.h"
#include "engine/ui/text_field.h"
#include "ui/theme/theme.h"

namespace mg {

void CheatController::SetCheatText(const std::string& ID) { inputField->SetText(ID); }

void CheatController::OnBtnAddClick() {
  BoardController& board = *GamePlayController::Instance();
  // With the board not yet set up, or with no free cell, the click does nothing and the typed id
  // stays.
  IHolder* cell = board.isInit ? board.GetRandomEmptyItemHolder() : nullptr;
  if (!cell) return;
  const std::string id = inputField->GetText();
  board.SpawnItemController(id, *cell, inputField->node().WorldPosition(), ITEM_STATUS::NONE);
  board.CheckSubTypeDrop();
  // Sent after the item has been handed to the board, so that listeners find the board already
  // changed.
  Broadcast(Msg::OnItemSpawned, ItemEvent{id, ITEM_STATUS::NONE});
  Broadcast(Msg::OnItemOnBoardChange);
}

// Callers must allow for a null result. The switch is read only here, so a later change of it does
// not add or remove a panel.
CheatController* BuildCheatPanel(Node& parent) {
  if (!IsCheatActive()) return nullptr;
  // Above the customers, clear of the buttons at either side.
  Node& panel = theme::Card(parent, "CheatPanel", {440, 104}, "well_dark").Anchor(anchor::kTop).At(-60, 190);
  auto& cheats = panel.SetSorting(layer::kHud).Add<CheatController>();
  Node& row = theme::Row(panel, 10);
  cheats.inputField = theme::Field(row, "CheatItem", "Item id", {260, 84});
  theme::TextButton(row, "CheatAdd", "Add", theme::Tone::Purple, {150, 84})
      .OnClick(cheats, &CheatController::OnBtnAddClick);
  return &cheats;
}

}  // namespace mg
