// Components that keep scenery moving, and still when nobody is looking.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace mg {

class Timeline;

// Shows its node once a level or a task is reached, and plays the node's timeline in bursts.
class InteractiveTimeLine : public Component {
 public:
  std::string taskId = "0_1_1";
  bool WithLevel = false;
  int Level = 0;

 private:
  void Start() override;
  static Routine PlayInBursts(Ref<Timeline> timeline);
};

// Switches the node's animator, and on request its figure, off while the node's rectangle is off the screen.
class MeshVisibleHandle : public Component {
 public:
  bool shouldDisableSkeleton = false;

 private:
  void LateUpdate() override;

  bool visible_ = true;
};

// Spins its node clockwise.
class Rotate : public Component {
  void Update() override;
};

}  // namespace mg
