/*
 * Starts a store purchase and routes its outcome. The fields a purchase needs are copied into a
 * Sale before the store is asked, and the callback works from that copy. A failure or a completion
 * goes to the seller while it exists; a completion without one is paid out directly, with the
 * promised extras.
 */
#include "monetization/packs/purchase_button.h"

#include "engine/text/label.h"
#include "monetization/packs/iap_pack_helper.h"
#include "monetization/packs/pack_controller.h"
#include "platform/store.h"

namespace mg {
namespace {

// What a running purchase needs of its button, which it may outlive.
struct Sale {
  Ref<PackController> seller;
  bool closesSeller;
  RewardList extras;

  void Conclude(const Store::Outcome& outcome) const {
    if (outcome.failure) {
      if (seller) seller->OnPurchaseFailed(outcome.product, *outcome.failure);
    } else if (seller) {
      seller->OnCompletePurchase(outcome.product);
      seller->bought();
      // The second test covers a seller that went away during the two calls before it.
      if (closesSeller && seller) seller->OnBuyIapComplete(outcome.product);
    } else {
      PackController::Fulfil(outcome.product, extras);
    }
  }
};

}  // namespace

void PurchaseButton::Purchase() {
  if (!IAPPackHelper::GetPack(productId))
    return log::Error("\"{}\" is not in the catalogue and cannot be bought", productId);
  seller->OnClickPurchase();
  const Sale sale{seller, closesSeller, extras};
  IAPPackHelper::OpenStore().Purchase(productId, [sale](const Store::Outcome& outcome) {
    log::Guarded("a purchase", [&] { sale.Conclude(outcome); });
  });
}

void PriceLabel::OnEnable() {
  // A purchase button on the same node decides the product; without one, the id already set
  // stands.
  if (const auto* button = node().Get<PurchaseButton>()) productId = button->productId;
  if (const auto product = IAPPackHelper::OpenStore().FindProduct(productId))
    priceText->SetText(product->localizedPriceText);
}

}  // namespace mg
