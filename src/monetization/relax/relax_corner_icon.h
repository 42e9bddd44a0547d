// The way into the relax corner: a button, from level 5, with a dot while a video can be watched. The other
// screens' links to the corner are here too, and work whether or not the scene has the button.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class RelaxCornerIcon : public Singleton<RelaxCornerIcon> {
 public:
  Ref<Node> notification;

  void OnClick();
  // Opens the panel unless today's ladder is finished.
  static void OnLinkClick();
  static bool CanShowAds();
  static bool CanShowRelaxCornerAds();
  static int CurrentRewardIndex();

 private:
  void Start() override { StartTask(Refresh()); }
  Routine Refresh();
};

}  // namespace mg
