/*
 * Builds a new popup for each message, fills in its text and closes it from either of two buttons.
 */
#include "core/widgets/message_panel.h"

#include "engine/scene/stage.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

MessagePanel& BuildMessagePanel(Node& parent) {
  Popup popup = theme::Popup(parent, "MessagePanel", Key("txt_notice"), {860, 560});
  // Sits on the popup's root, so that node() in OnClickClose stands for the whole popup.
  auto& panel = popup.root.Add<MessagePanel>();
  panel.messageText = theme::Write(popup.body, {}, theme::kBody.Sized(42));
  panel.messageText->node().Fill({20, 10, 20, 160});
  theme::TextButton(popup.body, "Ok", Key("txt_ok"))
      .OnClick(panel, &MessagePanel::OnClickClose)
      .node()
      .Anchor(anchor::kBottom)
      .At(0, -70);
  popup.close.OnClick(panel, &MessagePanel::OnClickClose);
  return panel;
}

}  // namespace

MessagePanel& MessagePanel::Spawn(const std::string& message) {
  MessagePanel& panel = Instantiate(BuildMessagePanel, ActiveScene());
  // The builder takes just the parent, so the text is set once the panel exists.
  panel.messageText->SetText(message);
  return panel;
}

void MessagePanel::OnClickClose() { theme::ClosePopup(node(), 0); }

}  // namespace mg
