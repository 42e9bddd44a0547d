// The loose icon of an item, for rewards on their way to the queue or to the Play button. Whoever spawns one
// moves and destroys it.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mg {

class Image;

class ItemProp : public Component {
 public:
  Ref<Image> icon;
  std::string itemId;

  static Node& Spawn(Vec2 position, std::string itemId);
};

}  // namespace mg
