/*
 * Ties each scene name to the function that builds it, then loads the boot scene. Loading comes
 * last, so that any scene asked for from then on already has its builder.
 */
#include "app/scenes.h"

#include "app/boot_scene.h"
#include "app/decoration_scene.h"
#include "app/merge_scene.h"
#include "core/scenes/auto_load_scene.h"
#include "core/scenes/loading_scene_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/scene/stage.h"

namespace mg {

void RegisterScenes(Stage& stage) {
  stage.RegisterScene(scene::kBoot, BuildBootScene);
  stage.RegisterScene(scene::kDecoration, BuildDecorationScene);
  stage.RegisterScene(scene::kMerge, BuildMergeScene);
  stage.RegisterScene(scene::kLoading, BuildLoadingScene);
  stage.RegisterScene(scene::kReset, BuildResetScene);
  stage.LoadScene(scene::kBoot);
}

}  // namespace mg
