/*
 * Runs one row of the daily offers, claimed free, for coins, by video or for gems. The ways to
 * claim meet in Grant, which gives the item and marks the placement as claimed today;
 * ShowClaimState then redraws the row from that mark and the video's readiness. Video and gem
 * claims can end after the row has gone, so they carry copies of its ids.
 */
#include "monetization/shop/daily_offer_element.h"

#include "board/chain_popup/list_item_info_panel_controller.h"
#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/resource_helper.h"
#include "engine/host/prefs.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "meta/missions/daily_missions_controller.h"
#include "meta/rewards/reward_panel_controller.h"
#include "monetization/ads/ads_controller.h"
#include "monetization/ads/rewarded_video.h"
#include "monetization/ads/video_button.h"
#include "monetization/shop/shop_panel_controller.h"
#include "monetization/shop/shop_rules.h"
#include "platform/analytics.h"
#include "services/firebase/firebase_service_controller.h"
#include "ui/hud/game_play_state.h"

namespace mg {
namespace {

constexpr char kDailyParcel[] = "205_7_1";
constexpr int kFreeOfferMission = 2;

// After a claim by video or gems, which may be the one that lets a later stage show.
void RefreshShop() {
  if (const auto shop = ShopPanelController::Instance()) {
    shop->SetUpDailySupplies();
    shop->CheckPigNotification();
    shop->actionAfterClose = false;
  }
}

}  // namespace

bool DailyOfferElement::IsOfferActive(const std::string& adsName) { return !shop::IsClaimedToday(adsName); }

void DailyOfferElement::Start() {
  amountLeft = Loc("txt_left");
  videoReady_ = IsVideoReady();
  SetUpData();
}

// A video may come or go while the shop is open, and the row then changes its button.
void DailyOfferElement::Update() {
  // The buttons of the other rows do not depend on a video.
  if (claim != Claim::Video) return;
  const bool ready = IsVideoReady();
  if (ready == videoReady_) return;
  // The last state is remembered so that the row is redrawn on a change and not at each update.
  videoReady_ = ready;
  ShowClaimState();
}

void DailyOfferElement::SetUpData() {
  ShowClaimState();
  // Logged here and not in ShowClaimState, so a video that comes or goes does not count as another
  // showing.
  if (IsOfferActive(adsName)) Service<Analytics>().LogEvent("ads_show", {{"source", adsName}});
}

void DailyOfferElement::ShowClaimState() {
  const bool claimed = shop::IsClaimedToday(adsName);
  // Without a video, a video row sells its item for gems, even again on the same day.
  const bool forGems = claim == Claim::Video && !IsVideoReady();
  // Just one of the three conditions holds at a time: no video on a video row gives the gem
  // button, otherwise a claimed row gets the disabled button and an unclaimed one the claim
  // button. The tests for null allow a row without some of them.
  if (claimBtn) claimBtn->SetActive(!claimed && !forGems);
  if (disableBtn) disableBtn->SetActive(claimed && !forGems);
  if (gemBtn) gemBtn->SetActive(forGems);
  countDownText->SetText(FillPlaceholders(amountLeft, {claimed ? "0" : "1"}));
}

// Static, so that it can run without the row. The item is saved before the claim is marked: a stop
// in between leaves the offer open and does not lose the item.
void DailyOfferElement::Grant(const std::string& adsName, const std::string& itemId) {
  Data().AddItemInQueue(NewItem(itemId), false);
  Data().SaveData();
  RewardPanelController::Spawn(RewardList{{itemId, "1"}});
  shop::MarkClaimedToday(adsName);
  Prefs::Save();
  if (const auto helper = ResourceHelper::Instance(); helper && helper->GamePlayState)
    helper->GamePlayState->CheckShopNotification();
}

void DailyOfferElement::OnClickFreeBtn() {
  if (shop::IsClaimedToday(adsName)) return;
  // Rows for coins pass through here too, so this item counts for the mission when paid with
  // coins. Claims by video or gems call Grant directly and do not count.
  if (itemId == kDailyParcel) {
    if (const auto missions = DailyMissionsController::Instance())
      missions->OnAddDailyMissionsDataValue(kFreeOfferMission, 1);
  }
  Grant(adsName, itemId);
  ShowClaimState();
  if (const auto shop = ShopPanelController::Instance()) {
    shop->actionAfterClose = false;
    shop->CheckPigNotification();
  }
}

void DailyOfferElement::OnClickCoinBtn(int cost) {
  // Tested before the coins are taken, because OnClickFreeBtn returns without giving anything on a
  // claimed row.
  if (shop::IsClaimedToday(adsName)) return;
  if (Data().Gold() < cost) return PlaySfx("sfx_error");
  Data().SetGold(Data().Gold() - cost);
  FirebaseServiceController::Instance()->LogSpend("coin", cost, "coin_spend_dailyOffer");
  Broadcast(Msg::OnDataChange);
  // From here on it is a free claim; the save in Grant follows the payment.
  OnClickFreeBtn();
}

void DailyOfferElement::OnBtnGemClick() {
  if (Data().Gem() < kGemPrice) return PlaySfx("sfx_error");
  // Hidden at once, so that a second tap during the short wait cannot start another sale.
  gemBtn->SetActive(false);
  // The gems go in the same moment as the item comes, so that the save never holds one without the other.
  Data().AfterEvenIfHidden(Seconds(0.15), [adsName = adsName, itemId = itemId, row = Ref(this)] {
    // Tested again because the gems may have been spent elsewhere during the wait.
    if (Data().Gem() < kGemPrice) return;
    Data().SetGem(Data().Gem() - kGemPrice);
    // A row with a placement has the sale recorded as a completed video; a row without one skips
    // this.
    if (!adsName.empty()) AdsController::Instance()->OnWatchAdsCompleted(adsName);
    Grant(adsName, itemId);
    RefreshShop();
    if (row) row->ShowClaimState();
  });
}

void DailyOfferElement::ClickWatchAd() {
  if (shop::IsClaimedToday(adsName)) return;
  // The grant uses copies and works after the shop has closed. The redraw is bound to the row
  // because it needs the row's own nodes.
  ShowRewardedVideo({.placement = adsName,
                     .grant =
                         [adsName = adsName, itemId = itemId] {
                           Grant(adsName, itemId);
                           RefreshShop();
                         },
                     .afterwards = BoundTo(*this, [this] { ShowClaimState(); })});
}

void DailyOfferElement::OnClickInfoBtn() { ListItemInfoPanelController::Spawn(itemId); }

}  // namespace mg
