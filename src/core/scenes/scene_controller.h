// Performs every switch between scenes: behind the launch screen and its bar when leaving the first scene or
// "Reset", and behind the "Loading" overlay otherwise. Each switch ends with OnLoadingCompleted.
//
// The content scenes, "Decoration" and "Merge", are called addressable; the first scene and "Reset" are not.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mg {

namespace scene {
inline constexpr const char* kBoot = "Boot";
inline constexpr const char* kDecoration = "Decoration";
inline constexpr const char* kMerge = "Merge";
inline constexpr const char* kLoading = "Loading";
inline constexpr const char* kReset = "Reset";
}  // namespace scene

class SceneController : public Singleton<SceneController> {
 public:
  Ref<Node> progressBar;  // Its width shows the progress.
  Ref<Node> loadCanvas;   // The launch screen.
  bool isLoading = false;
  std::string currentScene;  // The content scene loaded last.

  // Dropped while a switch is running.
  void LoadScene(const std::string& sceneName, bool currentAddressable, bool nextAddressable);
  // Abandons a running switch.
  void ForceLoadScene(const std::string& sceneName, bool currentAddressable, bool nextAddressable);

 private:
  void Start() override;
  Routine FillBar(float from, float to);
  Routine SwitchBehindLaunchScreen(std::string sceneName);
  Routine SwitchBehindOverlay(std::string sceneName, bool nextAddressable);
  Routine OfferAppOpenAd();
  void Finish(bool loaded);

  float originWidth = 0;
  float originHeight = 0;
  bool openGame = false;  // The app-open ad has been offered in this run.
  int firstOpen = 0;
};

// The controller with the launch screen, to be kept across scenes.
SceneController& BuildSceneController(Node& parent);

}  // namespace mg
