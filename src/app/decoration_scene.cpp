#include "app/decoration_scene.h"

#include "ui/home/home_view.h"
#include "ui/theme/theme.h"

namespace mg {

void BuildDecorationScene(Node& scene) {
  theme::Wash(scene, "Lawn", Color::Hex(0xa8d98a));
  BuildHomeScreen(scene);
}

}  // namespace mg
