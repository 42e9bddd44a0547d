// An orthographic view of a world. The camera's node is the viewport; the world is a child of it that the
// camera moves and scales, so things in the world still have a WorldPosition on the stage and take touches
// like anything else.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class Camera : public Component {
 public:
  Ref<Node> world;
  Ref<Node> follow;               // The child of `world` that is kept in the middle of the view.
  float orthographicSize = 9.6f;  // Half the view's height, in world units.

  // Stage pixels to one pixel of the world.
  float Zoom() const { return node().Size().y / (2 * orthographicSize * kUnit); }

  void Arrange() override {
    world->scale = Vec2(Zoom());
    if (follow) world->position = -follow->position * Zoom();
  }
};

}  // namespace mg
