// A box of the shop, for coins. Each box bought raises the price of the next of its kind by 15 coins, for
// good: the count is kept under "box_shop_timestamp" and the box's id.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mg {

class Label;

class BoxesShopElement : public Component {
 public:
  static constexpr char BOX_SHOP_TIMESTAMP[] = "box_shop_timestamp";

  std::string boxId;
  Ref<Label> costText;
  int itemCost = 0;  // the first box's price, from the item's row

  static int BoughtCount(const std::string& boxId);
  int Price() const;

  void SetUpData();
  void OnClickPurchaseBtn();

 private:
  void Start() override;
};

}  // namespace mg
