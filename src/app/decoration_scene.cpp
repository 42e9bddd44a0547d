#include "app/decoration_scene.h"

#include "core/scenes/scene_controller.h"
#include "ui/theme/theme.h"

namespace mg {

void BuildDecorationScene(Node& scene) {
  theme::Wash(scene, "Lawn", Color::Hex(0xa8d98a));
  theme::TextButton(scene, "Play", Key("txt_play"), theme::Tone::Green, {430, 160})
      .OnClick(scene, [] { SceneController::Instance()->LoadScene(scene::kMerge, true, true); })
      .node()
      .Anchor(anchor::kBottom)
      .At(0, -120);
}

}  // namespace mg
