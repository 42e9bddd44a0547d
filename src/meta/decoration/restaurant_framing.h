// Where the restaurant's camera stands to show the renovated pieces of an area whole: the view that the home
// screen and the renovation menu open on, so that no piece that the player has renovated is left beyond an
// edge of the screen.
#pragma once

#include <optional>

#include "engine/base/geometry.h"

namespace mg {

class Node;
class RestaurantWorld;

struct CameraFrame {
  Vec2 focus{0};   // The world point in the middle of the view.
  float size = 0;  // The camera's size.
};

// The area that the camera looks at now: the one whose ground holds the middle of the view, else the nearest.
int AreaInView(const RestaurantWorld& world);
// Frames the renovated pieces of the area that stand or hang (not its floors and rugs), with `alsoShow` when
// given, within `room` (stage units, a part of the view) and with `headroom` stage units above each for its
// bubble. The camera comes no closer than the size `closest`, nor goes beyond the pinch's resting bounds.
// Null when the area has nothing renovated.
std::optional<CameraFrame> FrameRenovated(const RestaurantWorld& world, int area, const Rect& room,
                                          float headroom, float closest, const Node* alsoShow = nullptr);
// Moves the camera there, gliding or at once.
void MoveTo(RestaurantWorld& world, const CameraFrame& frame, bool glide);

}  // namespace mg
