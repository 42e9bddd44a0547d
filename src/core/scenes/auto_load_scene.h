// Moves on to another scene as soon as its own has been shown. The scene "Reset" is little more than this.
#pragma once

#include "core/bus/message_manager.h"
#include "core/scenes/scene_controller.h"

namespace mg {

class AutoLoadScene : public Component, public IMessageHandle {
 public:
  std::string sceneName;
  bool isCurrentAddressable = false;
  bool isNextAddressable = true;

  void Handle(const Message&) override {
    AfterEvenIfHidden(RealSeconds(0.1), [this] {
      SceneController::Instance()->LoadScene(sceneName, isCurrentAddressable, isNextAddressable);
    });
  }

 private:
  void Start() override { Subscribe(*this, {Msg::OnLoadingCompleted}); }
};

void BuildResetScene(Node& scene);

}  // namespace mg
