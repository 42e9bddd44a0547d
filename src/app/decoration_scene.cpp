#include "app/decoration_scene.h"

#include "core/scenes/scene_controller.h"
#include "monetization/pack_offers/home_offers.h"
#include "ui/theme/theme.h"

namespace mg {

void BuildDecorationScene(Node& scene) {
  theme::Wash(scene, "Lawn", Color::Hex(0xa8d98a));
  theme::TextButton(scene, "Play", Key("txt_play"), theme::Tone::Green, {430, 160})
      .OnClick(scene, [] { SceneController::Instance()->LoadScene(scene::kMerge, true, true); })
      .node()
      .Anchor(anchor::kBottom)
      .At(0, -120);

  // WIRE(MainMenuState): the home screen's side columns take BuildHomeOffers; until then they stand on the lawn.
  const auto column = [&](const char* name, Vec2 side) -> Node& {
    Node& node =
        scene.AddChild(name).Sized(176, 1100).Anchor(side).Pivot(side).At(side.x < 0.5f ? 24 : -24, 200);
    node.Add<LinearLayout>(Axis::Vertical, 36, anchor::kTop);
    return node;
  };
  BuildHomeOffers(column("LeftButtons", anchor::kTopLeft), column("RightButtons", anchor::kTopRight));
}

}  // namespace mg
