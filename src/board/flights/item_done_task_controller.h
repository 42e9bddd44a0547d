// The icon of a reward on its way from where it was won to the counter that takes it. It pops, flies along a
// curve, calls back and is gone; granting the reward is the caller's business.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace mg {

class ItemDoneTaskController : public Component {
 public:
  // `ItemID` is an item id, or "Coin", "Gem", "Energy" or "Exp". To be called in the frame in which the icon
  // was built, before it starts.
  void SetUpData(const std::string& ItemID, const Node& FunitureTarget, std::function<void()> callback,
                 bool ajustSpawnPos);
};

// The template of such an icon.
Node& BuildFlyInIcon(Node& parent);

}  // namespace mg
