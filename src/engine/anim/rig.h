// The bones, skins and clips of a cut-out figure, read from assets/figures/<name>.json and shared by every
// Figure that shows it. The file format is described in assets/figures/README.md.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/tween/ease.h"

namespace mg {

// How far a bone is from its rest: offsets, then factors.
struct BonePose {
  enum Channel { kX, kY, kTurn, kScale, kScaleY, kAlpha, kChannelCount };

  std::array<float, kChannelCount> values{0, 0, 0, 1, 1, 1};
  size_t picture = 0;  // Among the bone's pictures.
};

struct Rig {
  struct Bone {
    std::string name;
    std::optional<size_t> parent;
    Vec2 at{0};
    float turn = 0;
    float scale = 1;
    bool mirrored = false;
    // Every sprite name the bone shows, before skins. The first is the one at rest; any may be empty.
    std::vector<std::string> pictures;

    // From the bone's coordinates to its parent's.
    Affine Place(const BonePose& pose) const;
  };

  struct Clip {
    struct Motion {
      size_t bone;
      BonePose::Channel channel;
      Curve curve;
    };
    struct Swap {
      size_t bone;
      float time;
      size_t picture;
    };

    std::string name;
    float length = 0;
    std::vector<Motion> motions;
    std::vector<Swap> swaps;  // In order of time for each bone.

    // Overwrites the channels that the clip keys.
    void Apply(float time, std::span<BonePose> pose) const;
  };

  // For each bone, the sprite of each of its pictures.
  using Skin = std::vector<std::vector<const Sprite*>>;

  // Read once for the life of the stage. A missing or faulty file is logged once and gives null.
  static const Rig* Find(std::string_view name);

  std::string name;
  std::vector<Bone> bones;  // Back to front.
  std::vector<size_t> parentsFirst;
  std::map<std::string, Clip, std::less<>> clips;
  std::map<std::string, Skin, std::less<>> skins;  // A file without skins has one, with an empty name.
  std::string defaultSkin;
};

}  // namespace mg
