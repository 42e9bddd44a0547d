// Plays a clip a while after its node is shown.
#pragma once

#include "core/audio/audio_controller.h"

namespace mg {

class AutoPlaySound : public Component {
 public:
  std::string Audio;
  int delayMilisec = 0;

 private:
  void OnEnable() override {
    AfterEvenIfHidden(RealSeconds(delayMilisec / 1000.0), [this] { PlaySfx(Audio); });
  }
};

}  // namespace mg
