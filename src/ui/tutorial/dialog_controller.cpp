/*
 * Turns broadcast dialog lines into what the tutorial boxes show, and holds the small components
 * that end tutorial steps and turn story pages. For each line a box first calls Accepts, which
 * hides the box if the type is not its own, then Show, and then fills in text and portraits.
 * Hiding runs as a routine that switches the panel off after its animation; its handle, hiding_,
 * is what lets Show call a hide off and IsShowingLine tell a leaving box from a present one. Story
 * pages wait for the reveal's completion signal before a tap can turn them.
 */
#include "ui/tutorial/dialog_controller.h"

#include "core/bus/message_manager.h"
#include "engine/anim/animator.h"
#include "engine/draw/image.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "services/firebase/firebase_service_controller.h"
#include "ui/tutorial/text_effects.h"

namespace mg {
namespace {

constexpr float kPulseScale = 1.01f;
constexpr float kPulseSeconds = 0.15f;

}  // namespace

// The result points into `pictures`, so it holds only while that vector is left unchanged. With
// {"", "a", "b"}, the name "b" gives "b" and sets matched; "c" gives "a" with matched false. An
// empty name matches nothing, since empty entries are skipped first.
const std::string* ChooseNpcPicture(const std::vector<std::string>& pictures, const std::string& name,
                                    bool* matched) {
  const std::string* first = nullptr;
  for (const std::string& picture : pictures) {
    if (picture.empty()) continue;
    if (picture == name) {
      if (matched) *matched = true;
      return &picture;
    }
    if (!first) first = &picture;
  }
  if (matched) *matched = false;
  return first;
}

// ---- Both boxes.

void DialogBox::Awake() {
  if (dialogPanel) dialogPanel->SetActive(false);
  Subscribe(*this, {Msg::TutorialDialog});
}

void DialogBox::OnDestroy() { Unsubscribe(*this, {Msg::TutorialDialog}); }

bool DialogBox::IsShowingLine() const {
  return dialogPanel && dialogPanel->IsActive() && !hiding_.IsRunning();
}

bool DialogBox::Accepts(const DialogLine& line) {
  // This comes before the type check, so the line ends the subscription of every box that gets it,
  // whatever the box's own type.
  if (line.dialogType == DialogLine::kStopListening) Unsubscribe(*this, {Msg::TutorialDialog});
  if (line.dialogType == dialogType) return true;
  HideDialog();
  return false;
}

bool DialogBox::Show() {
  // A line that comes while the box is leaving brings it back.
  const bool wasHidden = !IsShowingLine();
  // The state has to be read before this stop: once the routine is stopped the panel is still
  // active and nothing is hiding it, so IsShowingLine would answer true and "Appear" would not
  // play.
  hiding_.Stop();
  if (wasHidden) {
    dialogPanel->SetActive(true);
    if (animator) animator->Play("Appear");
  }
  return wasHidden;
}

void DialogBox::HideDialog() {
  // A second call during the hide must not start "Disappear" again, nor replace the handle of the
  // running routine.
  if (!dialogPanel || !dialogPanel->IsActive() || hiding_.IsRunning()) return;
  hiding_ = StartRoutine(Hiding());
}

Routine DialogBox::Hiding() {
  if (animator) animator->Play("Disappear");
  // The frame's wait lets the animator move on to "Disappear" before its length is read. Without
  // an animator the panel goes right after this frame's wait and one of zero seconds.
  co_await NextFrame();
  co_await RealSeconds(animator ? animator->CurrentLength() : 0);
  dialogPanel->SetActive(false);
}

// ---- One speaker.

void DialogController::Handle(const Message& message) {
  const auto& line = message.As<DialogLine>();
  // A Hide line of the box's own type leaves it as it is; boxes of other types have already begun
  // to hide in Accepts.
  if (!Accepts(line) || line.form == DialogLine::Form::Hide) return;
  // Show runs for each accepted line. Only a box that was up already pulses, to mark the change of
  // text; one that was hidden has its "Appear" instead.
  if (!Show() && dialogPanel->ChildCount() > 0) {
    Node& box = dialogPanel->Child(0);
    tween::Scale(box, kPulseScale, kPulseSeconds)
        .RealTime()
        .Then(tween::Scale(box, 1, kPulseSeconds).RealTime());
  }
  if (dialog) dialog->SetText(line.text);
  // A conversation's third element is a status, not a picture.
  if (line.form == DialogLine::Form::Greeting && line.npcImage) SetNPCImage(*line.npcImage);
}

void DialogController::SetNPCImage(const std::string& name) {
  if (const std::string* picture = ChooseNpcPicture(sprNPC, name); picture && NPCImage) {
    NPCImage->SetSprite(*picture);
  }
}

// ---- Two speakers.

void ConversationDialogController::Handle(const Message& message) {
  const auto& line = message.As<DialogLine>();
  if (!Accepts(line) || line.form == DialogLine::Form::Hide) return;
  Show();
  if (dialog) dialog->SetText(line.text);
  // Only a Conversation line carries statuses for two speakers; under any other form the second
  // one is put away and the first is left untouched.
  if (line.form != DialogLine::Form::Conversation) {
    if (goNPC2) goNPC2->SetActive(false);
    return;
  }
  // Speaker holds a reference to the status field, so UpdateSpeaker writes the new status back
  // into this component.
  UpdateSpeaker({goNPC1.Get(), aniNPC1.Get(), currentStateNPC1}, line.NPC1Status);
  if (line.NPC1Status != 0) SetNPC1Image(line.npcImage.value_or(""));
  UpdateSpeaker({goNPC2.Get(), aniNPC2.Get(), currentStateNPC2}, line.NPC2Status);
  if (line.NPC2Status != 0) SetNPC2Image(line.npcImage2);
}

void ConversationDialogController::UpdateSpeaker(const Speaker& speaker, int status) {
  // The status is stored before the null check, so it stays up to date even for a speaker without
  // a node.
  const int last = std::exchange(speaker.lastStatus, status);
  if (!speaker.object) return;
  const bool wasShown = speaker.object->IsActive();
  if (status == 0) {
    speaker.object->SetActive(false);
    return;
  }
  speaker.object->SetActive(true);
  if (!speaker.animator) return;
  // Status 1 plays its animation on every line. Status 2 depends on what came before: hidden to 2
  // plays kAppearListen, 1 to 2 plays kListen, and 2 to 2 plays nothing, so a listener stays in
  // its pose.
  if (status == 1) {
    speaker.animator->Play(kAppear);
  } else if (status == 2 && !wasShown) {
    speaker.animator->Play(kAppearListen);
  } else if (status == 2 && last != 2) {
    speaker.animator->Play(kListen);
  }
}

void ConversationDialogController::SetSpeakerImage(Image* speaking, Image* dimmed, const std::string& name) {
  bool matched = false;
  const std::string* picture = ChooseNpcPicture(sprNPC, name, &matched);
  if (!picture) return;
  if (speaking) speaking->SetSprite(*picture);
  // The fallback picture goes to the speaking image only; the dimmed one changes just on an exact
  // match of the name.
  if (matched && dimmed) dimmed->SetSprite(*picture);
}

void ConversationDialogController::SetNPC1Image(const std::string& name) {
  SetSpeakerImage(NPCImage1.Get(), NPCImage1_off.Get(), name);
}

void ConversationDialogController::SetNPC2Image(const std::string& name) {
  SetSpeakerImage(NPCImage2.Get(), NPCImage2_off.Get(), name);
}

// ---- Template parts.

void HideTutorialDialog::OnEnable() { Broadcast(Msg::TutorialDialog, DialogLine{.dialogType = dialogId}); }

void DelayDestroy::OnEnable() {
  if (DelayMilisec <= 0) {
    if (Go) Go->Destroy();
    return;
  }
  StartRoutine(DestroyLater());
}

Routine DelayDestroy::DestroyLater() {
  // Dividing by 1000.0 keeps the fraction: 400 gives 0.4 seconds, where whole-number division
  // would give 0.
  co_await RealSeconds(DelayMilisec / 1000.0);
  if (Go) Go->Destroy();
}

// ---- Stories.

void StoryState::OnEnable() {
  hasClickChangeState = false;
  if (!DisplayText) return;
  // A page can be enabled again before its reveal has finished; dropping the old connection first
  // keeps the handler from being connected twice.
  DisplayText->OnCompleteAnimationFadeIn.Disconnect(*this);
  DisplayText->OnCompleteAnimationFadeIn.Connect(*this, &StoryState::OnFinishTextAnimation);
  // Set before the start, because a text with nothing visible may complete within that call;
  // setting it afterwards would leave the page believing it still reveals.
  isShowingText = true;
  DisplayText->StartAnimateVertexFadeInColors();
}

void StoryState::OnFinishTextAnimation() {
  isShowingText = false;
  if (DisplayText) DisplayText->OnCompleteAnimationFadeIn.Disconnect(*this);
}

void StoryState::OnClickChangeState() {
  if (isShowingText) {
    // Stopping raises the completion signal, whose handler clears isShowingText, so the next tap
    // gets past this branch.
    if (DisplayText) DisplayText->StopAnimateVertexFadeInColors();
    return;
  }
  // One showing turns the page once, however fast the taps come; OnEnable clears the flag.
  if (hasClickChangeState) return;
  hasClickChangeState = true;
  StateMachine& machine = Machine();
  node().SetActive(false);
  machine.Next();
}

void BtnSkipController::OnBtnSkipClick() {
  // The index must not be negative, as the cast would turn it into a huge one.
  if (StateMachine) StateMachine->ChangeState(static_cast<size_t>(goToStateIndex));
  if (auto firebase = FirebaseServiceController::Instance()) firebase->LogSkipStory(TextSkip);
}

}  // namespace mg
