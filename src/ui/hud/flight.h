// What all reward flights are made of: a loose icon drawn above everything, the curve it follows, and the
// little jolt of whatever catches it.
#pragma once

#include <string_view>

#include "core/motion/curve_move.h"
#include "engine/scene/node.h"

namespace mg {

// In the active scene, at a point of the stage.
Node& AddFlyingIcon(std::string_view sprite, Vec2 position, float size);
// The caller sets it up in the same frame.
CurveMove& AddFlight(Node& icon);
// Up to one world unit away on each axis.
Vec2 Scattered(Vec2 position);
// For a node whose scale at rest is 1.
void Bump(Node& catcher);

}  // namespace mg
