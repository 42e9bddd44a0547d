/*
 * Carries out what the bar has sold or a video has earned: opening a bubble, freeing an item,
 * paying out a lucky gift, ending waits or shortening them. Most grants change the save record
 * first and then refresh the live item, which LiveItem looks up by instance ID and which may be
 * absent. SkipWaits is the exception, as it starts from a live item and uses the open board.
 */
#include "board/info_bar/bar_grants.h"

#include "board/game_play_controller.h"
#include "board/info_bar/item_offers.h"
#include "board/item/item_controller.h"
#include "board/item/item_rules.h"
#include "core/bus/message_manager.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/rewards/lucky_gift.h"
#include "core/rewards/pay_rewards.h"
#include "meta/missions/daily_missions_controller.h"
#include "meta/rewards/reward_panel_controller.h"
#include "monetization/ads/ads_controller.h"
#include "services/firebase/firebase_service_controller.h"
#include "services/notifications/push_notification_controller.h"
#include "ui/hud/game_play_state.h"

namespace mg {
namespace {

void CountBubbleMission() { CountMission(mission::kOpenBubble); }

// Without a live item only the record has to go. Otherwise the selection is cleared before the
// item removes itself, so the board does not keep a selected item that is gone; the producers may
// then use the freed cell.
void RemoveGift(const ItemPtr& gift) {
  IItem* live = LiveItem(gift);
  if (!live) return Data().RemoveIngameItemData(gift);
  GamePlayController& board = *GamePlayController::Instance();
  ClearBoardSelection();
  live->OnRemove();
  board.OnShowInfo(nullptr);
  board.CheckSubTypeDrop();
}

}  // namespace

IItem* LiveItem(const ItemPtr& item) {
  const auto board = GamePlayController::Instance();
  return board && item ? board->GetItemController(item->InstanceID) : nullptr;
}

void ClearBoardSelection() {
  GamePlayController& board = *GamePlayController::Instance();
  board.OnDeselectCurrentItem();
  board.CurrentSelectedItem = nullptr;
}

void RecountOrders() {
  if (GamePlayState* state = GamePlayState::Current()) state->CheckTaskNotification();
}

void CountOpenedBubble(const IngameItemData& item) {
  CountBubbleMission();
  if (item.ID == item_id::kTimeSkip) ItemController::canAddBubble209_4_1 = true;
  if (item.ID == kLuckyGiftItem) ItemController::canAddBubbleLuckyGift = true;
}

void FreeItem(const ItemPtr& item) {
  // The record is changed before the lookup, so the item is free even when no board shows it.
  // SetUpData then passes the new status to the live item.
  item->ITEM_STATUS = ITEM_STATUS::NONE;
  IItem* live = LiveItem(item);
  if (!live) return;
  live->SetUpData(item);
  live->DOSpawnAnimation();
  live->SetActiveItemEff(ITEM_EFFECT::effSpawn, true);
  GamePlayController::Instance()->OnReShowInfo(item);
  Broadcast(Msg::OnItemOnBoardChange);
  RecountOrders();
}

void OnEarnLuckyGift(const ItemPtr& gift, const LuckyGiftOdds& odds) {
  // Removal and payment both come before the save, so the saved state holds the reward and no
  // longer the gift.
  RemoveGift(gift);
  CountBubbleMission();
  const RewardList reward{RollLuckyGiftReward(odds)};
  PayRewards(reward, {.source = bar_placement::kLuckyGift});
  Data().SaveData(false);
  // An opening with gems counts as a view too.
  AdsController::Instance()->OnWatchAdsCompleted(bar_placement::kLuckyGift);
  RewardPanelController::Spawn(reward);
  FirebaseServiceController::Instance()->LogAdsView(bar_placement::kLuckyGift);
}

// The three waits are tested one after another, not as alternatives, so an item that is in several
// of them has each one ended. In every branch the record is filled before CheckCanDropItem looks
// at it.
void SkipWaits(IItem& live) {
  const ItemPtr item = live.GetIngameItemData();
  const ItemDataBase& row = *live.GetItemDataBase();
  if (IsUnlocking(*item, row)) {
    live.DoAddTimeAnimation(1);
    item->CurrentItemCandrop = row.MaxItemCanDrop();
    item->UnlockStart = unlock_state::kReady;
    // Only if this is that chest: an oven must not make way for a second one.
    Data().CheckCurrentUnlockChest(item->InstanceID);
    live.CheckCanDropItem();
  }
  if (IsEmptyGenerator(*item, row)) {
    live.DoAddTimeAnimation(1);
    // The refill is worth one stack, and the time stamp starts again from now.
    item->CurrentItemCandrop = row.NumberDropPerStack;
    item->DropItemTimeStamp = GameNow();
    item->Stack = 1;
    live.CheckCanDropItem();
    if (const auto push = PushNotificationController::Instance()) push->ReSetNoti_ItemRecharged();
  }
  if (IsEmptyProducer(*item, row)) {
    live.DoAddTimeAnimation(1);
    item->CurrentSubTypeItemCandrop = row.DropPerStackSubType;
    item->SubTypeDropTimeStamp = GameNow();
    item->StackSubType = 1;
    live.CheckCanDropItem();
    // The refilled producer may have neighbouring room to drop into, so the board is asked to look
    // again.
    GamePlayController::Instance()->CheckSubTypeDrop();
  }
}

void GrantRechargePeriod(const ItemPtr& item) {
  const ItemDataBase& row = *Data().GetItemDataBase(item->ID);
  const auto moveBack = [&](double& stamp, int period) {
    // Moving the stamp back makes the wait look older. With a stamp of 1000, a period of 600 and a
    // clock at 1100, the stamp becomes 400 and the elapsed time grows from 100 to 700, more than
    // the whole period.
    stamp -= period;
    if (IItem* live = LiveItem(item)) live->DoAddTimeAnimation(1);
  };
  if (IsEmptyGenerator(*item, row)) moveBack(item->DropItemTimeStamp, row.StackRecharge);
  if (IsEmptyProducer(*item, row)) moveBack(item->SubTypeDropTimeStamp, row.SubTypeRecharge);
  // Noted whether or not a stamp was moved.
  Data().GetGameData().AdsSpeedUpTimeStamp = GameNow();
}

}  // namespace mg
