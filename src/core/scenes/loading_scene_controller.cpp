/*
 * Drives the blind through animator triggers: FadeIn and FadeOut return at once with the seconds
 * the caller has to wait, while FadeInOut runs the whole sequence, waits included, as a task.
 */
#include "core/scenes/loading_scene_controller.h"

#include "core/bus/message_manager.h"
#include "engine/anim/animator.h"

namespace mg {

float LoadingSceneController::FadeIn() {
  aniLoading->SetTrigger("CloseLoading");
  return kFadeSeconds;
}

float LoadingSceneController::FadeOut() {
  aniLoading->SetTrigger("OpenLoading");
  return kFadeSeconds;
}

void LoadingSceneController::FadeInOut() { StartTask(CoverAndUncover()); }

Routine LoadingSceneController::CoverAndUncover() {
  aniLoading->node().SetActive(true);
  FadeIn();
  co_await RealSeconds(2);
  FadeOut();
  co_await RealSeconds(2.8);
  Broadcast(Msg::OnLoadingCompleted);
  aniLoading->node().SetActive(false);
}

}  // namespace mg
