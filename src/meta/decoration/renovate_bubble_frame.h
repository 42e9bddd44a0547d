// While the renovation menu is open, keeps its bubbles where a finger can take them. Each bubble keeps its
// size on the screen whatever the zoom, floats above its piece with its tail pointing at it, and stands clear
// of every other bubble at that size; only those that lie wholly in the room between the top bar and the
// menu's own bar are shown, so that none is cut off by an edge or lies under a bar. On opening, the camera
// frames the renovated pieces of the area in view.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace mg {

class RenovateBubbleFrame : public Component {
 public:
  static constexpr float kFadeSeconds = 0.15f;
  // The zoom at which the bubbles are spread again moves in steps of this ratio.
  static constexpr float kSpreadStep = 1.1f;

  Ref<Node> bottomBar;  // The menu's bar; the room ends above it.
  float topRoom = 0;    // Stage units under the screen's top edge that the top bar takes.
  // Stage units, whatever the zoom: between the middles of two bubbles, and from the point above a piece
  // where the tail ends up to a bubble's middle.
  float spacing = 0, lift = 0;
  float closest = 0;  // The camera's size that the opening framing comes no closer than.

  // What a bubble may take up, in stage units.
  Rect Room() const;
  static bool IsInRoom(const Node& bubble, const Rect& room);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // Puts the shown bubbles at their spots for the camera's zoom, sized and with their tails turned.
  void PlaceBubbles();

  float spreadZoom_ = 0;
  std::vector<Node*> spreadFor_;
  std::vector<Vec2> spots_;  // Of `spreadFor_`, in world pixels, before the lift.
};

}  // namespace mg
