/*
 * Opens the feedback popup with its sound, and closes it once the player has asked for the support
 * mail or dismissed it.
 */
#include "ui/rating/feedback_controller.h"

#include "core/audio/audio_controller.h"
#include "ui/rating/contact.h"
#include "ui/theme/theme.h"

namespace mg {

void FeedbackController::Spawn(Node& parent) { Instantiate(BuildFeedback, parent); }

void FeedbackController::OnClickSendEmail() {
  OpenSupportMail("###");
  OnClickClose();
}

void FeedbackController::OnClickClose() { theme::ClosePopup(node()); }

void FeedbackController::Start() { PlaySfx(popUpClip); }

}  // namespace mg
