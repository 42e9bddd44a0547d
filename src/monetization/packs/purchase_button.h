// Runs the store's purchase of one product and tells its seller how it ended. A purchase that completes after
// the seller has gone is granted all the same. BuildPurchaseButton in pack_view.h makes one.
#pragma once

#include <string>

#include "core/records/key_value.h"
#include "engine/scene/node.h"

namespace mg {

class Label;
class PackController;

class PurchaseButton : public Component {
 public:
  std::string productId;
  Ref<PackController> seller;
  bool closesSeller = false;  // after a completed purchase
  RewardList extras;          // what the seller has promised on top of the catalogue's items

  void Purchase();
};

// Shows the store's local price of a product. Until the store knows it, the label keeps its text.
class PriceLabel : public Component {
 public:
  std::string productId;  // taken from a purchase button on the same node
  Ref<Label> priceText;

 private:
  void OnEnable() override;
};

}  // namespace mg
