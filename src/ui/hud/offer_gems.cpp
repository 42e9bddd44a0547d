/*
 * Tries the running pack offer first and returns, so the shop never opens on top; without either
 * controller nothing happens.
 */
#include "ui/hud/offer_gems.h"

#include "monetization/pack_offers/starter_pack_icon.h"
#include "ui/hud/top_bar_controller.h"

namespace mg {

void OfferGems() {
  if (auto offers = StarterPackIcon::Instance(); offers && offers->IsPackActive()) return offers->OnClick();
  if (auto topBar = TopBarController::Instance()) topBar->OnClickOpenShop(shop_region::kGems);
}

}  // namespace mg
