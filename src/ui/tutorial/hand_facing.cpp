#include "ui/tutorial/hand_facing.h"

#include <algorithm>

namespace mg {
namespace {

// The glove, from its fingertip, grown by the tap's swing and squeeze, and the ring that spreads from the
// tip.
constexpr float kRing = 72;
constexpr Vec2 kGlove{172, 196};

}  // namespace

Rect HandCover(Vec2 tip, HandFacing facing) {
  const Vec2 near = tip - kRing * facing, far = tip + kGlove * facing;
  return {glm::min(near, far), glm::max(near, far)};
}

HandFacing FaceHand(const Rect& room, std::span<const HandTip> tips) {
  for (const HandFacing facing :
       {HandFacing(1, 1), HandFacing(-1, 1), HandFacing(1, -1), HandFacing(-1, -1)}) {
    const bool whole = std::ranges::all_of(tips, [&](const HandTip& tip) {
      return room.Contains(HandCover(tip.point + tip.offset * facing, facing));
    });
    if (whole) return facing;
  }
  return {1, 1};
}

}  // namespace mg
