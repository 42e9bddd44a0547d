// The overlay that covers the screen while scenes are swapped: a shop blind that comes down and goes up
// again.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class Animator;

class LoadingSceneController : public Component {
 public:
  static constexpr float kFadeSeconds = 0.4f;

  Ref<Animator> aniLoading;
  Ref<Node> loadingAnimation;

  // Cover and uncover the screen; each gives the seconds that takes.
  float FadeIn();
  float FadeOut();
  // Covers the screen for a while, uncovers it and announces the end of loading.
  void FadeInOut();

 private:
  Routine CoverAndUncover();
};

// The scene "Loading". It begins to cover the screen at once.
void BuildLoadingScene(Node& scene);

}  // namespace mg
