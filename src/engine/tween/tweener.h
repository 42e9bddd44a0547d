// Keeps and advances the tweens of a stage. Game code makes them through tween.h.
#pragma once

#include <memory>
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
  void Advance(Tween& tween, float seconds);
  void Begin(Tween& tween);

  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace mg
