/*
 * Keeps a list of channels, each a curve over one property of one node, and writes their values at
 * a given time.
 */
#include "engine/anim/clip.h"

namespace mg {
namespace {

void Set(Node& node, Track track, float value) {
  switch (track) {
    case Track::X:
      node.shift.x = value;
      break;
    case Track::Y:
      node.shift.y = value;
      break;
    case Track::Scale:
      node.scale = Vec2(value);
      break;
    case Track::ScaleX:
      node.scale.x = value;
      break;
    case Track::ScaleY:
      node.scale.y = value;
      break;
    case Track::Rotation:
      node.rotation = value;
      break;
    case Track::Alpha:
      node.alpha = value;
      break;
  }
}

}  // namespace

Clip& Clip::Key(Node& node, Track track, Curve curve) {
  // Comes before the move below, which may leave the curve empty.
  Lasting(curve.Length());
  channels_.push_back({node, track, std::move(curve)});
  return *this;
}

Clip& Clip::Lasting(float seconds) {
  length_ = std::max(length_, seconds);
  return *this;
}

void Clip::Sample(float time) const {
  // Goes in the order of keying, so a ScaleX keyed after a Scale overrides its x.
  for (const Channel& channel : channels_) {
    if (Node* node = channel.node) Set(*node, channel.track, channel.curve.Evaluate(time));
  }
}

}  // namespace mg
