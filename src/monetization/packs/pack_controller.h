// Sells one catalogue pack on a panel or a card, and grants it: the one road by which what is bought for
// money reaches the save. The PurchaseButton among its children talks to the store and reports back to it.
#pragma once

#include <string>

#include "core/records/pack.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace mg {

struct StoreProduct;
enum class PurchaseFailure;

class PackController : public Component {
 public:
  // The preference that sums the prices of all packs bought.
  static constexpr char kTotalSpent[] = "total_spended";

  std::string packId;  // taken from the purchase button, when there is one
  bool showsFailures = true;
  // Raised once a purchase made here has been granted, for a popup that holds this seller.
  Signal<> bought;

  void OnClickPurchase();
  virtual void OnCompletePurchase(const StoreProduct& product);
  void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason);
  void OnBuyIapComplete(const StoreProduct&) { OnClickClose(); }
  void OnClickClose();

  // These two need no panel, as a purchase may outlive the one it began on.
  // Books the purchase and grants the catalogue's items, followed by `extras`.
  static void Fulfil(const StoreProduct& product, const RewardList& extras = {});
  static void OnRecieveItem(const Pack& packData, const StoreProduct& product);

 private:
  void OnEnable() override;
};

}  // namespace mg
