/*
 * Builds the popup that asks about clearing the data, and wires its three buttons to the
 * controller on the popup's root. Every answer leaves the data as it is.
 */
#include "core/developer/clear_all_data_controller.h"

#include "ui/theme/theme.h"

namespace mg {

// Shared by the No button and the popup's own close button, so both leave the same way.
void ClearAllDataController::OnClickNo() { theme::ClosePopup(node(), 0.4f); }

ClearAllDataController& BuildClearAllData(Node& parent) {
  Popup popup = theme::Popup(parent, "ClearAllData", "Clear all data?", {860, 640});
  auto& panel = popup.root.Add<ClearAllDataController>();
  theme::Picture(popup.body, "ui_warning", {150, 150}).node().Anchor(anchor::kTop).At(0, 85);
  theme::Write(popup.body,
               "Clearing is switched off here. Start the game with another --data-dir for a new save.")
      .node()
      .Top(160, 180, 20);
  Node& answers = theme::Row(popup.body, 24).Bottom(124, 8);
  // Yes is wired to an empty handler, so pressing it leaves both the popup and the data alone.
  theme::TextButton(answers, "Yes", "Yes", theme::Tone::Grey, {320, 124})
      .OnClick(panel, &ClearAllDataController::OnClickYes);
  theme::TextButton(answers, "No", "No", theme::Tone::Green, {320, 124})
      .OnClick(panel, &ClearAllDataController::OnClickNo);
  popup.close.OnClick(panel, &ClearAllDataController::OnClickNo);
  return panel;
}

}  // namespace mg
