// Which way a tutorial's hand hangs from its fingertip. It hangs down and to the right, unless some of it
// would then be off the screen or in the room a dialog box takes: then it is mirrored, across or up.
#pragma once

#include <span>

#include "engine/base/geometry.h"

namespace mg {

// A factor of 1 or -1 on each axis: (1, 1) hangs down and to the right.
using HandFacing = Vec2;

// What the hand covers around its fingertip, tapping and pressing included, facing that way.
Rect HandCover(Vec2 tip, HandFacing facing);

// Where the fingertip goes: `offset` from `point`, mirrored as the hand is.
struct HandTip {
  Vec2 point;
  Vec2 offset{0};
};

// The first way, of down-right, down-left, up-right and up-left, in which the hand lies whole in `room` at
// every one of `tips`. Down-right when none does.
HandFacing FaceHand(const Rect& room, std::span<const HandTip> tips);

}  // namespace mg
