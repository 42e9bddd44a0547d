// Keyed changes of nodes over time: what an animator's state or a timeline plays.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace mg {

// X and Y move a node by its `shift`, away from wherever it is placed.
enum class Track { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha };

class Clip {
 public:
  // clip.Key(card, Track::Scale, {{0, 0.8f}, {0.25f, 1, Ease::OutBack}})
  Clip& Key(Node& node, Track track, Curve curve);
  // Makes the clip last at least this long.
  Clip& Lasting(float seconds);

  float Length() const { return length_; }
  void Sample(float time) const;

 private:
  struct Channel {
    Ref<Node> node;
    Track track;
    Curve curve;
  };

  std::vector<Channel> channels_;
  float length_ = 0;
};

}  // namespace mg
