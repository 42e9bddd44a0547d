// Makes the camera on its own node follow the restaurant character, when the scene has one. She must then
// stand directly in the camera's world, as the camera follows a child of it.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class CharacterVirtualCameraAssign : public Component {
 private:
  void Start() override;
};

}  // namespace mg
