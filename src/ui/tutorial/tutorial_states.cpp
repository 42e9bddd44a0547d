/*
 * Runs tutorial steps: sends dialog lines, stops and restarts play, and moves the state machine on
 * after a tap or a wait. The root's static helpers find the root above a node and note there what
 * they changed, so that OnDestroy can undo it. A dialog step goes from OnEnable through
 * OnClickChangeState to DelayChangeState, which hides the node and calls Next.
 */
#include "ui/tutorial/tutorial_states.h"

#include "board/game_play_controller.h"
#include "board/inventory/inventory_holder.h"
#include "core/bus/message_manager.h"
#include "engine/scene/time.h"
#include "engine/text/localization.h"
#include "ui/hud/game_play_state.h"

namespace mg {

TutorialRoot* TutorialRoot::Of(const Node& inside) { return inside.GetInParent<TutorialRoot>(); }

void TutorialRoot::SetPlayPaused(const Node& step, bool paused) {
  // The time scale is global, so it changes even when no root is found to remember it.
  Time::SetScale(paused ? 0 : 1);
  if (TutorialRoot* root = Of(step)) root->pausedPlay_ = paused;
}

void TutorialRoot::SuspendHint(const Node& step, bool suspend) {
  if (GamePlayState* state = GamePlayState::Current()) state->IgnoreLoopTutorial(suspend);
  if (TutorialRoot* root = Of(step)) root->suspendedHint_ = suspend;
}

void TutorialRoot::DestroyTutorial(const Node& inside) {
  if (TutorialRoot* root = Of(inside)) root->node().Destroy();
}

void TutorialRoot::SetShaded(const Node& inside, bool shaded) {
  TutorialRoot* root = Of(inside);
  if (root && root->shade) root->shade->SetActive(shaded);
}

void TutorialRoot::OnDestroy() {
  // Reset only while still 0, so a scale set by other code since the pause is kept.
  if (pausedPlay_ && Time::Scale() == 0) Time::SetScale(1);
  if (suspendedHint_) {
    if (GamePlayState* state = GamePlayState::Current()) state->IgnoreLoopTutorial(false);
  }
  if (releasesInventoryButton) {
    const auto board = GamePlayController::Instance();
    if (board && board->BtnInventory) board->BtnInventory->Get<InventoryHolder>()->CanClick = true;
  }
}

// ---- Dialog steps.

void GreetingTutorialState::OnEnable() {
  hasClickChangeState = false;
  SendLine();
  if (shouldPauseGame && delayPauseGame == 0) {
    TutorialRoot::SetPlayPaused(node(), true);
  } else {
    // Also taken when no pause is wanted: the routine then sets the scale to 1 after the wait.
    StartRoutine(DelayPauseGame(shouldPauseGame, delayPauseGame));
  }
  for (const Ref<Node>& child : childs) {
    if (child) child->SetActive(true);
  }
}

void GreetingTutorialState::SendLine() {
  if (key.empty()) return;
  Broadcast(Msg::TutorialDialog, DialogLine{.dialogType = dialogType,
                                            .form = DialogLine::Form::Greeting,
                                            .text = LocOr(key, key),
                                            .npcImage = npcImage});
}

void ConversationTutorialState::SendLine() {
  Broadcast(Msg::TutorialDialog, DialogLine{.dialogType = dialogType,
                                            .form = DialogLine::Form::Conversation,
                                            .text = LocOr(key, key),
                                            .npcImage = npcImage1,
                                            .NPC1Status = NPC1Status,
                                            .npcImage2 = npcImage2,
                                            .NPC2Status = NPC2Status});
}

Routine GreetingTutorialState::DelayPauseGame(bool pause, float wait) {
  co_await Seconds(wait);
  TutorialRoot::SetPlayPaused(node(), pause);
}

void GreetingTutorialState::OnClickChangeState() {
  // Later taps during the closing delay are ignored; OnEnable clears the flag.
  if (hasClickChangeState) return;
  hasClickChangeState = true;
  TutorialRoot::SetPlayPaused(node(), false);
  for (const Ref<Node>& child : childs) {
    if (child) child->SetActive(false);
  }
  StartRoutine(DelayChangeState());
}

Routine GreetingTutorialState::DelayChangeState() {
  co_await RealSeconds(delay);
  // The machine is reached before the node is hidden, which ends this routine.
  StateMachine& machine = Machine();
  node().SetActive(false);
  // Lifts a delayed pause that landed after the tap. With delayPauseGame 1, a tap at 0.5 and delay
  // 1, the pause comes at 1.0 and ends here at 1.5.
  TutorialRoot::SetPlayPaused(node(), false);
  machine.Next();
}

// ---- Waiting.

void TimeDelayTutorialState::OnEnable() {
  // Enabling the node again starts no second wait.
  if (entered_) return;
  entered_ = true;
  StartRoutine(WaitAndGoOn());
}

Routine TimeDelayTutorialState::WaitAndGoOn() {
  co_await RealSeconds(delay);
  Next();
}

}  // namespace mg
