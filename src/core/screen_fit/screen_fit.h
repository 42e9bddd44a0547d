// Small components that adapt a node to the shape of the screen when it starts.
#pragma once

#include <vector>

#include "core/records/key_value.h"
#include "engine/scene/node.h"

namespace mg {

// Scales two lists of nodes by the factor that a table gives for the screen's aspect ratio.
class AutoSizeObjects : public Component {
 public:
  enum class Rotation { Portrait, Landscape };

  std::vector<Ref<Node>> ListObjects, ListOverLayObjects;
  std::vector<KeyValue> SizeAlongRaito, OverLaySizeAlongRaito;  // From aspect ratio to factor.
  Rotation ScreenRotation = Rotation::Portrait;
  float Raito = 1;

 private:
  void Start() override;
  void Scale(const std::vector<Ref<Node>>& nodes, const std::vector<KeyValue>& factors) const;
};

// Lets its canvas match the width on screens up to 4:3, and more of the height the wider they are.
class CanvasDynamicAdjust : public Component {
  void Start() override;
};

// Lets its canvas match the height on screens wider than 9:16.
class ForceCanvasRatio : public Component {
  void Start() override;
};

// Makes its node taller on wider screens.
class ResizeUI : public Component {
  void Start() override;
};

// Keeps the game from drawing more pixels than it was made for.
class ResolutionLimiter : public Component {
 public:
  int refWidth = 1080;

 private:
  void Start() override;
};

// Puts its node back on its anchor whenever it is shown.
class AutoFitImage : public Component {
  void OnEnable() override { node().position = {0.5f, 0}; }
};

}  // namespace mg
