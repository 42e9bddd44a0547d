/*
 * Runs each scene switch as a routine. LoadScene gives way to a running switch and ForceLoadScene
 * replaces it; whether the current scene is addressable decides which routine runs. Behind the
 * launch screen the new scene is loaded before the old ones go, behind the overlay after. Both
 * routines end in Finish, also when a load fails, because isLoading would otherwise stay set and
 * LoadScene would drop each later request.
 */
#include "core/scenes/scene_controller.h"

#include "core/bus/message_manager.h"
#include "core/scenes/loading_scene_controller.h"
#include "engine/host/prefs.h"
#include "engine/scene/stage.h"
#include "monetization/ads/app_lovin_ads_controller.h"

namespace mg {
namespace {

constexpr const char* kFirstOpenKey = "FirstOpenGame";
constexpr float kEmptyBarWidth = 10;
constexpr double kFillSeconds = 1.5;
constexpr double kSettleSeconds = 0.25;

// Also clears away what an abandoned switch has left behind.
void UnloadAllBut(const Node* kept) {
  const Stage& stage = Stage::Current();
  for (Node* loaded : stage.Root().Children()) {
    if (loaded != kept && loaded != &stage.Persistent()) loaded->Destroy();
  }
}

}  // namespace

void SceneController::LoadScene(const std::string& sceneName, bool currentAddressable, bool nextAddressable) {
  if (!isLoading) ForceLoadScene(sceneName, currentAddressable, nextAddressable);
}

void SceneController::ForceLoadScene(const std::string& sceneName, bool currentAddressable,
                                     bool nextAddressable) {
  // Both refusals come before any state changes, so a bad request neither stops a running switch
  // nor sets isLoading.
  if (!currentAddressable && !nextAddressable) return;
  if (!Stage::Current().HasScene(sceneName)) return log::Error("There is no scene \"{}\"", sceneName);
  isLoading = true;
  StopAllRoutines();
  StartRoutine(currentAddressable ? SwitchBehindOverlay(sceneName, nextAddressable)
                                  : SwitchBehindLaunchScreen(sceneName));
}

void SceneController::Start() {
  // The full size has to be read before the bar is shrunk, since FillBar works out its widths from
  // it.
  originWidth = progressBar->size.x;
  originHeight = progressBar->size.y;
  progressBar->Sized(kEmptyBarWidth, originHeight);
  StartRoutine(FillBar(0, 0.25f));
  firstOpen = Prefs::GetInt(kFirstOpenKey);
}

Routine SceneController::FillBar(float from, float to) {
  const double began = Time::RealNow();
  for (float done = 0; done < 1;) {
    co_await NextFrame();
    done = static_cast<float>(std::min((Time::RealNow() - began) / kFillSeconds, 1.0));
    // Half way through FillBar(0.5f, 1), after 0.75 seconds, the bar has 0.75 of its full width.
    // It never gets narrower than kEmptyBarWidth.
    progressBar->size.x = std::max(kEmptyBarWidth, originWidth * std::lerp(from, to, done));
  }
}

Routine SceneController::SwitchBehindLaunchScreen(std::string sceneName) {
  loadCanvas->SetActive(true);
  progressBar->size.x = originWidth * 0.25f;
  // LoadScene hands back the finished scene in one call, so a frame passes first to let the launch
  // screen appear.
  co_await NextFrame();
  const Ref<Node> loaded = Stage::Current().LoadScene(sceneName);
  if (!loaded) co_return Finish(false);
  currentScene = sceneName;
  co_await FillBar(0.5f, 1);
  co_await OfferAppOpenAd();
  UnloadAllBut(loaded);
  co_await NextFrame();
  Finish(true);
}

Routine SceneController::SwitchBehindOverlay(std::string sceneName, bool nextAddressable) {
  Stage& stage = Stage::Current();
  stage.UnloadScene(scene::kLoading);
  const Ref<Node> overlay = stage.LoadScene(scene::kLoading, /*makeActive=*/false);
  if (!overlay) co_return Finish(false);
  // The overlay closes by itself when it is loaded. The old scenes may go only after this wait,
  // when they are out of sight.
  co_await RealSeconds(LoadingSceneController::kFadeSeconds);
  UnloadAllBut(overlay);
  co_await NextFrame();

  if (!stage.LoadScene(sceneName)) co_return Finish(false);
  co_await RealSeconds(nextAddressable ? kSettleSeconds : 0);
  if (nextAddressable) currentScene = sceneName;
  co_await RealSeconds(Ref(overlay->GetInChildren<LoadingSceneController>())->FadeOut());
  if (nextAddressable) co_await OfferAppOpenAd();
  overlay->Destroy();
  co_await NextFrame();
  Finish(true);
}

Routine SceneController::OfferAppOpenAd() {
  if (!openGame && firstOpen == 1) {
    openGame = true;
    if (auto ads = AppLovinAdsController::Instance()) ads->ShowAppOpenAd();
    co_await Seconds(0.1);
  }
  // Counts from the next run on: firstOpen was read in Start and is not read again.
  Prefs::SetInt(kFirstOpenKey, 1);
}

void SceneController::Finish(bool loaded) {
  isLoading = false;
  // After a failed load this removes an overlay that is still there. Such a switch leaves
  // loadCanvas as it is and broadcasts nothing.
  Stage::Current().UnloadScene(scene::kLoading);
  if (!loaded) return;
  loadCanvas->SetActive(false);
  Broadcast(Msg::OnLoadingCompleted);
}

}  // namespace mg
