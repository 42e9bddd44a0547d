#include "app/decoration_scene.h"

#include "core/bus/message_manager.h"
#include "core/scenes/scene_controller.h"
#include "engine/scene/state_machine.h"
#include "meta/decoration/decoration_skin_panel.h"
#include "meta/decoration/restaurant_world.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

// The home screen's state until the full home screen stands in it: task bubbles show while it is open.
class HomeState : public State {
 public:
  void OnEnable() override { Broadcast(Msg::ShowTaskPopUp); }
  void OnDisable() override { Broadcast(Msg::HideTaskPopUp); }
};

void BuildHomeState(Node& state) {
  state.Add<HomeState>();
  theme::TextButton(state, "Play", Key("txt_play"), theme::Tone::Green, {430, 160})
      .OnClick(state, [] { SceneController::Instance()->LoadScene(scene::kMerge, true, true); })
      .node()
      .Anchor(anchor::kBottom)
      .At(0, -120);
  theme::TileButton(state, "Decorate", "ui_brush", Key("txt_decor_renovate"))
      .OnClick(state, [&state] { state.Get<HomeState>()->ChangeState(screen_state::kMenuDecoration); })
      .node()
      .Anchor(anchor::kBottomRight)
      .At(-124, -105);
}

}  // namespace

void BuildDecorationScene(Node& scene) {
  BuildRestaurant(scene);
  Node& canvas = scene.AddChild("MainCanvas").Fill();
  auto& machine = canvas.Add<StateMachine>();
  machine.defaultState = screen_state::kMainMenu;
  BuildHomeState(machine.AddState(screen_state::kMainMenu));
  AddRenovationStates(machine);
}

}  // namespace mg
