// The settings popup's developer panel.
#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/data/game_tables.h"
#include "core/developer/developer_mode.h"
#include "core/helpers/lists.h"
#include "core/scenes/scene_controller.h"
#include "engine/ui/text_field.h"
#include "ui/settings/setting_panel_controller.h"

namespace mg {
namespace {

// Text that does not parse as a whole number changes nothing. The data is saved before the
// broadcast, so listeners run after that call.
void AddTyped(const TextField& field, void (DataController::*add)(int)) {
  const auto amount = TryParseInt(field.GetText());
  if (!amount) return;
  (Data().*add)(*amount);
  Data().SaveData();
  Broadcast(Msg::OnDataChange);
}

// A task that was already done is skipped, so its decoration keeps the skin it has. The second
// number of FunitureID picks the decoration and the third its skin: 4, 12, 2 puts skin 2 on
// decoration 12.
void MarkDone(const GameTask& task, GameData& save) {
  if (!AddOnce(save.DoneTasks, task.TaskID)) return;
  const std::vector<int> furniture = SplitNumbers(task.FunitureID);
  if (furniture.size() < 3) return;
  const auto state = std::ranges::find(save.decorationStates, furniture[1], &DecorationState::id);
  if (state != save.decorationStates.end()) state->SetSkin(furniture[2]);
}

}  // namespace

// The three nodes are set together, so testing cheatPanel covers them all. Call this after each
// SetCheatActive, as nothing else here refreshes them.
void SettingPanelController::SetupCheatBtn() {
  if (!cheatPanel) return;
  cheatPanel->SetActive(IsCheatActive());
  hideCheatBtn->SetActive(IsCheatActive());
  showCheatBtn->SetActive(!IsCheatActive());
}

void SettingPanelController::OnClickShowCheat() {
  SetCheatActive(true);
  SetupCheatBtn();
}

void SettingPanelController::OnClickHideCheat() {
  SetCheatActive(false);
  SetupCheatBtn();
}

void SettingPanelController::OnClickAddCoinBtn() {
  AddTyped(*addCoinGemInputField, &DataController::AddGold);
}

void SettingPanelController::OnClickAddGemBtn() { AddTyped(*addCoinGemInputField, &DataController::AddGem); }

void SettingPanelController::OnClickCompleteTask() {
  // The field that takes amounts is read as a task id here; an unknown id changes nothing.
  const GameTask* last = Data().GetGameTaskData(addCoinGemInputField->GetText());
  if (!last) return;
  GameData& save = Data().GetGameData();
  for (const GameTask& task : Data().Tables().ListGameTasks.Rows()) {
    MarkDone(task, save);
    // Leaving after MarkDone includes the typed task: with rows 1, 2, 3 and 2 typed, 1 and 2 are
    // marked.
    if (task.TaskID == last->TaskID) break;
  }
  save.CurrentTasks.clear();
  Data().ReSetListGameCurrentTasks();
  Data().ReCheckGameTask();
  Data().SaveData();
  Data().After(RealSeconds(0.1), [] { SceneController::Instance()->LoadScene(scene::kReset, true, false); });
}

void SettingPanelController::OnBtnResetLevel91Click() { Data().OnResetLevel91(); }

}  // namespace mg
