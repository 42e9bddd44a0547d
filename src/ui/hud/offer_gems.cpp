#include "ui/hud/offer_gems.h"

#include "ui/hud/top_bar_controller.h"

namespace mg {

void OfferGems() {
  // WIRE(StarterPackIcon): if (auto offers = StarterPackIcon::Instance(); offers && offers->IsPackActive()) return offers->OnClick();
  if (auto topBar = TopBarController::Instance()) topBar->OnClickOpenShop(shop_region::kGems);
}

}  // namespace mg
