// Keeps and advances the tweens of a stage. Game code makes them through tween.h.
#pragma once

#include <array>
#include <memory>
#include <memory_resource>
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
  // alone. They are linked through the tweens themselves.
  struct Owned {
    Tween* first = nullptr;
    // For each property, the tween that began to change it last. The others that began before it have been
    // overridden, so it is the only one that a new start may override.
    std::array<Tween*, kProperties> playing{};
  };

  void Advance(Tween& tween, float seconds);
  void Begin(Tween& tween);
  // Drops the ended tweens, from the index first.
  void Sweep();
  void Forget(Tween& tween);

  std::vector<std::unique_ptr<Tween>> tweens_;
  // The entries come and go with the owners; the pool keeps their memory for the next ones.
  std::pmr::unsynchronized_pool_resource entries_;
  std::pmr::unordered_map<const Object*, Owned> byOwner_{&entries_};
};

}  // namespace mg
