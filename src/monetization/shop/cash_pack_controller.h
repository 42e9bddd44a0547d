// A load of coins in the shop, bought with gems at a better rate than the exchange gives.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class CashPackController : public Component {
 public:
  int reward = 0;  // coins
  int cost = 0;    // gems
  Ref<Node> icon;  // where the coins fly from

  void OnBtnBuyClick();
};

}  // namespace mg
