/*
 * Carries a purchase from the click to the grant and reports the steps. OnCompletePurchase leads
 * to Fulfil, which books the price and the product in the preferences, joins the extras to the
 * catalogue's items and passes the pack to OnRecieveItem. That marks it as bought, pays the items,
 * saves, and then shows the rewards and reports the sale. Fulfil and OnRecieveItem are static, so
 * they rely on no panel.
 */
#include "monetization/packs/pack_controller.h"

#include "core/audio/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/rewards/pay_rewards.h"
#include "core/widgets/message_panel.h"
#include "engine/host/prefs.h"
#include "engine/text/localization.h"
#include "meta/rewards/reward_panel_controller.h"
#include "monetization/daily_pack/daily_pack_draw.h"
#include "monetization/pack_offers/starter_pack_icon.h"
#include "monetization/packs/iap_pack_helper.h"
#include "monetization/packs/purchase_button.h"
#include "monetization/shop/shop_panel_controller.h"
#include "platform/attribution.h"
#include "platform/store.h"
#include "services/api/api_controller.h"
#include "services/firebase/firebase_service_controller.h"
#include "ui/energy/buy_energy_controller.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

// Does nothing without an APIController. The number is the failure's code, and 0 for the other
// steps.
void TrackStep(const Pack& pack, const std::string& step, int number = 0) {
  if (auto api = APIController::Instance())
    api->TrackInApp(InAppTracking(pack.PackID, step, std::to_string(number), fmt::to_string(pack.Price)));
}

void ReportGrant(const Pack& pack, const StoreProduct& product) {
  FirebaseServiceController::Instance()->LogEventIAPOnTask(product.id);
  TrackStep(pack, "iapsuccess");
  Service<Attribution>().TrackEvent(
      {.token = FirebaseServiceController::EventToken("purchaseRevenue"),
       .revenue = Attribution::Revenue{product.localizedPrice, product.isoCurrencyCode},
       .transactionId = product.transactionId});
}

// The popup shows no entry that could not be paid.
Pack WhatWasPaid(const Pack& pack, const std::vector<PaidReward>& paid) {
  Pack shown = pack;
  shown.Items.clear();
  // Matched by position: items 0, 1 and 2 with payments for entries 0 and 2 show the first and the
  // third. An entry paid in several parts shows once.
  for (size_t entry = 0; entry < pack.Items.size(); ++entry) {
    const auto isPaid = [&](const PaidReward& reward) { return reward.entry == static_cast<int>(entry); };
    if (std::ranges::any_of(paid, isPaid)) shown.Items.push_back(pack.Items[entry]);
  }
  return shown;
}

// Someone who has just paid is not shown another offer on the way out.
void CancelFollowUpOffers() {
  ShopPanelController::CancelActionAfterClose();
  BuyEnergyController::CancelActionAfterClose();
}

// The player reads the reason in their own language; the tracking report keeps its number.
std::string FailureText(PurchaseFailure reason) {
  std::string key = "txt_purchase_failure_";
  // The cast matters, as tolower is undefined for a negative char.
  for (const char c : NameOf(reason)) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return Loc(key);
}

}  // namespace

void PackController::OnEnable() {
  // With no button among the children, a packId set beforehand stays.
  if (const auto* button = node().GetInChildren<PurchaseButton>()) packId = button->productId;
}

void PackController::OnClickPurchase() {
  if (const Pack* pack = IAPPackHelper::GetPack(packId)) TrackStep(*pack, "iapstart");
}

void PackController::OnCompletePurchase(const StoreProduct& product) { Fulfil(product); }

void PackController::OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) {
  if (showsFailures) MessagePanel::Spawn(Loc("txt_purchase_failed", FailureText(reason)));
  // A product outside the catalogue still gets its message but is not tracked.
  if (const Pack* pack = IAPPackHelper::GetPack(product.id))
    TrackStep(*pack, "iapfailed", static_cast<int>(reason));
}

void PackController::OnClickClose() {
  // Without an Animator there is no closing animation to wait for.
  theme::ClosePopup(node(), node().Get<Animator>() ? theme::kPopupCloseSeconds : 0);
}

void PackController::Fulfil(const StoreProduct& product, const RewardList& extras) {
  // A product that the catalogue lacks is logged and goes no further: nothing is booked or
  // granted.
  const Pack* listed = IAPPackHelper::GetPack(product.id);
  if (!listed)
    return log::Error("The store completed a purchase of \"{}\", which is not in the catalogue", product.id);

  Prefs::SetFloat(kTotalSpent, Prefs::GetFloat(kTotalSpent) + listed->Price);
  Prefs::SetInt(product.id, 1);
  // A copy, since the catalogue is shared for the run and must not keep the extras.
  Pack pack = *listed;
  pack.Items.insert(pack.Items.end(), extras.begin(), extras.end());
  OnRecieveItem(pack, product);
  Prefs::Save();
  if (auto api = APIController::Instance()) {
    api->LogZeltCompletedPuchase({.productId = product.id,
                                  .transactionId = product.transactionId,
                                  .localizedPrice = product.localizedPrice,
                                  .isoCurrencyCode = product.isoCurrencyCode});
  }
}

void PackController::OnRecieveItem(const Pack& packData, const StoreProduct& product) {
  // Paying may announce a change of data, on which the offers must already count the pack as bought.
  DataController& data = Data();
  data.AddListIAP(packData.PackID);
  // With the stamp cleared no row runs, so the next ShowButtons can start the following row
  // without waiting out the 72 hours.
  if (StarterPackIcon::IsBuyProgressPack(packData.PackID))
    data.GetGameData().ProgressPackTimeStamp = GameData::kNone;
  const std::vector<PaidReward> paid = PayRewards(
      packData.Items, {.place = "iap", .items = RewardItems::Everything, .announceEnergyItems = true});
  data.SaveData(true);
  daily_pack::MarkBought(packData.PackID);

  PlaySfx("sfx_purchase");
  RewardPanelController::Spawn(WhatWasPaid(packData, paid));
  ReportGrant(packData, product);
  CancelFollowUpOffers();
}

}  // namespace mg
