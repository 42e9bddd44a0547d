// Spots for bubbles that float over many pieces at once, each as near its own piece as it can be without
// touching another. The spots depend only on the anchors and the spacing, so they hold while the camera pans;
// bubbles that keep their size on the screen are spread again when it zooms.
#pragma once

#include <span>
#include <vector>

#include "engine/base/geometry.h"

namespace mg {

// One spot for each anchor, in the same order, every two at least `spacing` apart. Anchors earlier in reading
// order (top to bottom, then left to right) are placed first; each bubble tries its anchor, then rings around
// it from straight above outwards.
std::vector<Vec2> SpreadBubbles(std::span<const Vec2> anchors, float spacing);

}  // namespace mg
