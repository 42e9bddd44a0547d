// Turns a reward popup into the celebration of a newly made item. Unlike the plain popup it pays: the
// discovery reward of the given level.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mg {

class Image;
class Label;

class DiscoveryRewardsPanel : public Component {
 public:
  Ref<Label> txtItemName, txtItemDes;
  Ref<Image> imgIcon;

  void SetUpData(const std::string& ItemID, int Level);
};

}  // namespace mg
