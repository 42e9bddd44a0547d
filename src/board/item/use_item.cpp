/*
 * Pays for one use item: the row's chain picks the kind of reward and its level the amount. The
 * three currencies share one order: credit the player's data, report the earning, then start the
 * flight to the top bar. Time skip works through the board instead, and unlimited energy sets a
 * period running rather than adding to a balance.
 */
#include "board/item/use_item.h"

#include "board/grid/board_controller.h"
#include "core/audio/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/rewards/reward_values.h"
#include "meta/missions/daily_missions_controller.h"
#include "services/firebase/firebase_service_controller.h"
#include "services/notifications/push_notification_controller.h"
#include "ui/hud/top_bar_controller.h"

namespace mg {

// Keeps no record of what it has paid, so each call pays again; the caller has to see that an item
// is used once.
void UseItem(const ItemDataBase& row, Vec2 position, BoardController& board) {
  FirebaseServiceController& reports = *FirebaseServiceController::Instance();
  // May be null. The reward is credited all the same, and just the flight is left out.
  TopBarController* topBar = TopBarController::Instance();
  switch (row.ItemTypeID) {
    case item_chain::kEnergy: {
      const int amount = RewardValues::EnergyItem.AtLevelOrLast(row.ItemLevel);
      Data().AddEnergy(amount, true);
      reports.LogEarn("energy", amount, "energy_earn_item");
      if (topBar) topBar->SpawnEarnEnergyEffect(position, amount);
      break;
    }
    case item_chain::kGold: {
      const int amount = RewardValues::GoldItem.AtLevelOrLast(row.ItemLevel);
      Data().AddGold(amount);
      reports.LogEarn("coin", amount, "coin_earn_item_use");
      if (topBar) topBar->SpawnEarnGoldEffect(position, amount);
      break;
    }
    case item_chain::kGems: {
      const int amount = RewardValues::GemItem.AtLevelOrLast(row.ItemLevel);
      Data().AddGem(amount);
      reports.LogEarn("gem", amount, "gem_earn_item_use");
      if (topBar) topBar->SpawnEarnRubyEffect(position, amount);
      break;
    }
    case item_chain::kTimeSkip:
      // The board skips the time before the recharge notifications are reset, so the reset comes
      // after the change it has to reflect.
      board.OnUseItemSpeedUp(RewardValues::TimeSipItem.AtLevelOrLast(row.ItemLevel));
      CountMission(mission::kSkipTime);
      PlaySoundGamePlay("sfx_activate_timeskip");
      reports.LogEventBoosterUsed(row.ID);
      if (const auto push = PushNotificationController::Instance()) push->ReSetNoti_ItemRecharged();
      break;
    case item_chain::kUnlimitedEnergy:
      Data().ActiveInfinityEnergy(RewardValues::UnlimitedEnergyItem.AtLevelOrLast(row.ItemLevel));
      if (topBar) topBar->SpawnEarnUnlimitEnergyEffect(position);
      break;
  }
}

}  // namespace mg
