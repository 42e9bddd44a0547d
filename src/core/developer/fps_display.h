// Shows the frame time, the frame rate and a version in the top left corner.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mg {

class FPSDisplay : public Component {
 public:
  std::string Version;

  std::string Reading() const;

 private:
  void Awake() override;
  void Update() override;
  void OnGUI() const;

  float frameSeconds_ = 0;  // Smoothed.
};

}  // namespace mg
