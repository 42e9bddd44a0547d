// Plays, queues, pauses and skins the figure on its node.
#pragma once

#include "engine/anim/figure.h"
#include "engine/scene/node.h"

namespace mg {

class SkeletalUiAnimationController : public Component {
 public:
  float originTimeScale = 1;  // What Resume goes back to.

  void PlayAnimation(std::string_view anim, bool isLoop, float timeScale = 1) {
    GetFigure().Play(anim, isLoop, timeScale);
  }
  void AddAnimation(std::string_view anim, bool isLoop, float delay) {
    GetFigure().Queue(anim, isLoop, delay);
  }
  void SetMachineSkin(std::string_view skinName) { GetFigure().SetSkin(skinName); }
  void Pause() { GetFigure().timeScale = 0; }
  void Resume() { GetFigure().timeScale = originTimeScale; }

 private:
  Figure& GetFigure() const { return *Ref(node().Get<Figure>()); }
};

}  // namespace mg
