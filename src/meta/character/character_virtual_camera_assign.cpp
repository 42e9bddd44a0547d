/*
 * Sets the follow target once, in Start, so the character must exist by then for the camera to
 * follow her.
 */
#include "meta/character/character_virtual_camera_assign.h"

#include "engine/draw/camera.h"
#include "meta/character/character_ai.h"

namespace mg {

void CharacterVirtualCameraAssign::Start() {
  auto* camera = node().Get<Camera>();
  const auto character = CharacterAI::Instance();
  if (camera && character) camera->follow = character->node();
}

}  // namespace mg
