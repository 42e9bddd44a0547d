/*
 * Handles the taps on the bar's buttons. A handler first checks that its item is still on the
 * board or that its offer still stands, then takes the payment, and only then changes the record,
 * the board and the order count. The bar's `iid` and `idb` outlive a sale, as the undo reads the
 * record and the price from them. Gems pass through SpendGems, and the grants themselves are left
 * to the helpers shared with the videos.
 */
#include "board/game_play_controller.h"
#include "board/info_bar/bar_grants.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/info_bar/item_offers.h"
#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/rewards/lucky_gift.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "services/firebase/firebase_service_controller.h"
#include "ui/hud/game_play_state.h"
#include "ui/hud/offer_gems.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/hud/ui_controller.h"

namespace mg {
namespace {

GamePlayController& Board() { return *GamePlayController::Instance(); }

// Even what was free is reported as one gem.
void ReportGems(int gems, const char* source) {
  FirebaseServiceController::Instance()->LogSpend("gem", std::max(1, gems), source);
}

}  // namespace

void InfoDetailController::OnBtnConfirmSellClick() {
  if (!LiveItem(iid)) return;
  // A handle of its own, so the calls below work on the sold record whatever clearing the
  // selection does to the bar.
  const ItemPtr sold = iid;
  const int price = idb->SellPrice;
  Data().AddGold(price);
  PlaySfx("sfx_sell");
  // An item sold for nothing sends no coins flying.
  if (auto topBar = TopBarController::Instance(); topBar && price > 0)
    topBar->SpawnEarnGoldEffect(node().WorldPosition(), price);
  UpdateInfor();

  ClearBoardSelection();
  Board().DestroyItem(sold);
  Board().CheckSubTypeDrop();
  RecountOrders();
  FirebaseServiceController::Instance()->LogEarn("coin", price, "coin_earn_item_sell");

  ShowOnly(*BtnUndo);
  txtInfoDes->node().SetActive(false);
  UndoSell->SetActive(true);
}

void InfoDetailController::OnBtnUndoSellClick() {
  // The sold note doubles as the sign that an undo is on offer.
  if (!UndoSell->IsActive()) return;
  const int price = idb->SellPrice;
  // The full price must still be there: after a sale for 20 coins, a balance of 15 refuses the
  // undo and leaves the offer standing.
  if (Data().Gold() < price) {
    PlaySfx("sfx_error");
    GamePlayState::Current()->ShowNotification(Loc("noti_undo_needs_coins", price));
    return;
  }
  Data().AddGold(-price);
  UpdateInfor();
  // The sale freed the chest's slot, and nothing can have taken it while the undo was offered.
  if (IsUnlocking(*iid, *idb) && idb->ItemType == item_kind::kChest)
    Data().SetCurrentUnlockChest(iid->InstanceID);
  ResetData();
  // Passes a copy, because PutBack takes a reference and goes on to calls that can replace `iid`
  // itself.
  PutBack(ItemPtr(iid));
  RecountOrders();
  FirebaseServiceController::Instance()->LogSpend("coin", price, "coin_spend_undo_sell");
}

// Tries the item's old cell, then a random empty one, and puts the item in the queue when the
// board is full.
void InfoDetailController::PutBack(const ItemPtr& item) {
  IHolder* cell = Board().GetItemHolder(item->Point);
  if (!cell || !cell->IsEmptyHolder()) cell = Board().GetRandomEmptyItemHolder();
  if (!cell) {
    Data().AddItemInQueue(item, true);
    // The bar acts on items of the board only.
    SetUpData(nullptr);
    return;
  }
  Board().SpawnItemController(item, *cell, cell->GetPosition())->OnSelectItem(true);
}

void InfoDetailController::OnBtnUnlockClick() {
  // SpendGems stands last in the condition, so no gems are taken when an earlier check fails.
  if (!LiveItem(iid) || iid->ITEM_STATUS == ITEM_STATUS::NONE || !SpendGems(UnlockCost)) return;
  const ItemPtr item = iid;
  if (IsInBubble(*item)) {
    ReportGems(UnlockCost, "gem_spend_bubble_break");
    CountOpenedBubble(*item);
    // A gift leaves here because it is paid out and removed; it must not reach FreeItem, which
    // would put it on the board as an ordinary item.
    if (IsLuckyGiftBubble(*item)) return OnEarnLuckyGift(item, kGemGiftOdds);
    Data().RemoveListBubbleID(item->ID);
  } else {
    PlaySoundGamePlay("sfx_cowebbed_break");
    ReportGems(UnlockCost, "gem_spend_coweb_break");
  }
  FreeItem(item);
}

void InfoDetailController::OnBtnBtnOpenChestClick() {
  IItem* live = LiveItem(iid);
  if (!live || !IsIdleChest(*iid, *idb)) return;
  // State and start time are written before the timer is subscribed and the item set up again, so
  // both find a chest that is already opening.
  iid->UnlockStart = unlock_state::kRunning;
  iid->DropItemTimeStamp = GameNow();
  GlobalTimer::Instance()->SubcribeITimer(live->GetITimer());
  Data().SetCurrentUnlockChest(iid->InstanceID);
  live->ReSetUpData();
  ResetData();
  RecountOrders();
}

void InfoDetailController::OnClickBtnRechargeOrBtnSpeedUp() {
  isDoingTut = false;
  IItem* live = LiveItem(iid);
  // The wait may have ended by itself since the button was shown.
  if (!live || !(IsUnlocking(*iid, *idb) || IsEmptyGenerator(*iid, *idb) || IsEmptyProducer(*iid, *idb)))
    return ResetData();
  // Kept from before the waits end, so that the report names the sum that was paid even if the bar
  // works out a new cost.
  const int price = Cost;
  if (!SpendGems(price)) return;
  HideActions();
  SkipWaits(*live);
  RecountOrders();
  ReportGems(price, "gem_spend_speedUp");
}

void InfoDetailController::OnBtnUseType4Click() {
  if (IItem* live = LiveItem(iid)) live->OnSelectItem(true);
}

void InfoDetailController::OnBtnInfoClick() {
  if (iid) UIController::Instance()->ShowLisItemByItemTypeID(iid->ID);
}

void InfoDetailController::NotEnoughGem() { OfferGems(); }

bool InfoDetailController::SpendGems(int gems) {
  // A balance equal to the price is enough. On a shortfall the gem offer opens and nothing is
  // deducted, so callers can simply stop on false.
  if (Data().Gem() < gems) {
    NotEnoughGem();
    return false;
  }
  Data().AddGem(-gems);
  // Sent after the deduction, so that listeners read the new balance.
  Broadcast(Msg::OnDataChange);
  return true;
}

}  // namespace mg
