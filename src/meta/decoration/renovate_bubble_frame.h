// While the renovation menu is open, keeps its bubbles where a finger can take them: it brings the camera
// close enough for a bubble to be a fingertip large, and shows only the bubbles that lie wholly in the room
// between the top bar and the menu's own bar, so that none is cut off by an edge or lies under a bar.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class RenovateBubbleFrame : public Component {
 public:
  static constexpr float kFadeSeconds = 0.15f;

  Ref<Node> bottomBar;     // The menu's bar; the room ends above it.
  float topRoom = 0;       // Stage units under the screen's top edge that the top bar takes.
  float readableZoom = 1;  // The camera's zoom at which a bubble is a fingertip large.

  // What a bubble may take up, in stage units.
  Rect Room() const;
  static bool IsInRoom(const Node& bubble, const Rect& room);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
};

}  // namespace mg
