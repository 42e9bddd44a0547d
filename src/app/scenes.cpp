#include "app/scenes.h"

#include "engine/draw/image.h"
#include "engine/scene/stage.h"

namespace mg {
namespace {

void BuildLaunchScene(Node& scene) {
  scene.AddChild("Sky").Fill().Add<Image>("launch_sky", Image::Fit::Stretch);
  scene.AddChild("Cafe").Sized(1000, 1000).Add<Image>("launch_cafe");
}

}  // namespace

void RegisterScenes(Stage& stage) {
  stage.RegisterScene("Loading", BuildLaunchScene);
  stage.LoadScene("Loading");
}

}  // namespace mg
