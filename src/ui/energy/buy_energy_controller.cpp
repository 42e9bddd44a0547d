/*
 * Sells energy for gems or for a rewarded video, and may lead the player on to an offer when the
 * popup closes unused. Start fixes the price, then prepares the video button and the small pack
 * below the popup. A gem purchase, a finished video and a bought pack all clear actionAfterClose
 * and then call OnHide, in that order, because OnHide reads the flag to decide whether to open
 * anything else.
 */
#include "ui/energy/buy_energy_controller.h"

#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "meta/missions/daily_missions_controller.h"
#include "meta/rewards/reward_panel_controller.h"
#include "monetization/ads/ads_controller.h"
#include "monetization/ads/rewarded_video.h"
#include "monetization/ads/video_button.h"
#include "monetization/pack_offers/starter_pack_icon.h"
#include "monetization/packs/pack_controller.h"
#include "monetization/relax/relax_corner_icon.h"
#include "monetization/shop/shop_panel_controller.h"
#include "monetization/shop/shop_rules.h"
#include "platform/analytics.h"
#include "services/firebase/firebase_service_controller.h"
#include "ui/energy/energy_view.h"
#include "ui/hud/offer_gems.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr int kEnergyMission = 6;
// Shows an energy icon in the reward popup; the energy itself is paid before.
constexpr char kEnergyShown[] = "202_4_5";

// False also when no icon exists, which lets OnHide use StarterPackIcon::Instance() without a
// check of its own.
bool IsPackOnOffer() {
  const auto offers = StarterPackIcon::Instance();
  return offers && offers->IsPackActive();
}

}  // namespace

BuyEnergyController& BuyEnergyController::Open(bool actionAfterClose) {
  // Start does not read the flag, so setting it after the popup is created is early enough; only
  // OnHide needs it.
  BuyEnergyController& popup = Instantiate(BuildBuyEnergyPopup, ActiveScene());
  popup.actionAfterClose = actionAfterClose;
  return popup;
}

void BuyEnergyController::CancelActionAfterClose() {
  if (const auto open = Instance()) open->actionAfterClose = false;
}

void BuyEnergyController::Start() {
  // Read once, so the price on the label is the price that OnBtngemClick charges.
  cost = shop::EnergyGemPrice(Data().GetGameData().BuyEnergyByGem);
  txtGem->SetText("x" + std::to_string(cost));
  SetUpData();
  // Without a ready video the button is set up a second time when the cool-down ends; with one, no
  // wait is started.
  if (!IsVideoReady()) StartRoutine(CountDown());
  PlaceMiniPack();
}

Routine BuyEnergyController::CountDown() {
  co_await CooldownOver(adsName);
  SetUpData();
}

void BuyEnergyController::SetUpData() {
  watchAdsBtn->placement = adsName;
  watchAdsBtn->Refresh();
  if (IsVideoReady()) Service<Analytics>().LogEvent("ads_show", {{"source", adsName}});
}

void BuyEnergyController::PlaceMiniPack() {
  const auto offers = StarterPackIcon::Instance();
  if (!offers) {
    miniPack->SetActive(false);
    decor->SetActive(false);
    return;
  }
  // When no pack is placed, both nodes stay as the template left them, inactive.
  if (offers->SpwanMiniPack(*miniPack)) {
    miniPack->SetActive(true);
    decor->SetActive(true);
    for (PackController* pack : miniPack->GetAllInChildren<PackController>(true))
      pack->bought.Connect(*this, [this] { OnBuyIapComplete(); });
  }
}

void BuyEnergyController::OnBtngemClick() {
  DataController& data = Data();
  // An exact balance is enough: at a cost of 50, a player with 50 gems buys and is left with none.
  if (data.Gem() < cost) {
    miniPack->SetActive(false);
    decor->SetActive(false);
    OfferGems();
    return;
  }
  // The gems and the energy reach the save together.
  data.SetGem(data.Gem() - cost);
  FirebaseServiceController::Instance()->LogSpend("gem", cost, "gem_spend_energy_buy");
  Broadcast(Msg::OnDataChange);
  // The top bar catches up when the reward popup's flight lands.
  data.AddEnergy(shop::kEnergyForGems, false);
  // Raises the price of the next popup; it has to change before SaveData to be part of the same
  // save.
  ++data.GetGameData().BuyEnergyByGem;
  data.SaveData();
  RewardPanelController::Spawn(RewardList{{kEnergyShown, "1"}});
  FirebaseServiceController::Instance()->LogEarn("energy", shop::kEnergyForGems, "energy_earn_gem");
  actionAfterClose = false;
  if (const auto missions = DailyMissionsController::Instance())
    missions->OnAddDailyMissionsDataValue(kEnergyMission, 1);
  OnHide();
}

void BuyEnergyController::ClickWatchAd() {
  ShowRewardedVideo({.placement = adsName,
                     .grant =
                         [] {
                           // The reward captures nothing of the popup, so paying it does not
                           // depend on the popup; only the closing step below is bound to it.
                           Data().AddEnergy(kVideoEnergy, false);
                           Data().SaveData();
                           RewardPanelController::Spawn(RewardList{{"Energy", std::to_string(kVideoEnergy)}});
                           FirebaseServiceController::Instance()->LogEarn("energy", kVideoEnergy,
                                                                          "energy_earn_ads");
                         },
                     .afterwards = BoundTo(*this, [this] {
                       actionAfterClose = false;
                       OnHide();
                     })});
}

void BuyEnergyController::OnHide(bool) {
  // The first call sets the flag and later ones return here, so a second tap cannot close the
  // popup or open an offer twice.
  if (std::exchange(closing_, true)) return;
  theme::ClosePopup(node());
  // At most one destination follows, tried in this order: relax corner, active pack, gem shop.
  // With kOfferFromLevel at 5, a level 4 player just leaves.
  if (!actionAfterClose || Data().Level() < kOfferFromLevel) return;
  if (isClickOpenShop) return RelaxCornerIcon::OnLinkClick();
  if (IsPackOnOffer()) return StarterPackIcon::Instance()->OnClick();
  if (const auto topBar = TopBarController::Instance()) {
    topBar->OnClickOpenShop(shop_region::kGems);
    ShopPanelController::CancelActionAfterClose();
  }
}

void BuyEnergyController::OnBuyIapComplete() {
  actionAfterClose = false;
  OnHide();
}

}  // namespace mg
