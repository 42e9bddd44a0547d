// Keeps and advances the tweens of a stage. Game code makes them through tween.h.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/tween.h"

namespace mg {

class Tweener {
 public:
  using Property = Tween::Property;
  using Apply = Tween::Apply;

  Tween& Add(Object& owner, Property property, float seconds, std::function<Apply()> begin,
             bool returnsToStart = false);
  void StopAll(const Object& owner);
  void Advance();

 private:
  static constexpr size_t kProperties = static_cast<size_t>(Property::Alpha) + 1;

  // The tweens of one owner, so that a start or a stop among a thousand icons in flight looks at that icon's
  // alone.
  struct Owned {
    std::vector<Tween*> tweens;
    // For each property, the tween that began to change it last. The others that began before it have been
    // overridden, so it is the only one that a new start may override.
    std::array<Tween*, kProperties> playing{};
    uint64_t sweep = 0;  // the last sweep that took the ended tweens out
  };

  void Advance(Tween& tween, float seconds);
  void Begin(Tween& tween);
  // Drops the ended tweens, from the index first.
  void Sweep();

  std::vector<std::unique_ptr<Tween>> tweens_;
  std::unordered_map<const Object*, Owned> byOwner_;
  uint64_t sweeps_ = 0;
};

}  // namespace mg
