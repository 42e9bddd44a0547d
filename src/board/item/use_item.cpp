#include "board/item/use_item.h"

#include "board/grid/board_controller.h"
#include "core/audio/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/rewards/reward_values.h"
#include "services/firebase/firebase_service_controller.h"

namespace mg {

void UseItem(const ItemDataBase& row, [[maybe_unused]] Vec2 position, BoardController& board) {
  FirebaseServiceController& reports = *FirebaseServiceController::Instance();
  switch (row.ItemTypeID) {
    case item_chain::kEnergy: {
      const int amount = RewardValues::EnergyItem.AtLevelOrLast(row.ItemLevel);
      Data().AddEnergy(amount, true);
      reports.LogEarn("energy", amount, "energy_earn_item");
      // WIRE(TopBarController): FindObject<TopBarController>()->SpawnEarnEnergyEffect(position, amount);
      break;
    }
    case item_chain::kGold: {
      const int amount = RewardValues::GoldItem.AtLevelOrLast(row.ItemLevel);
      Data().AddGold(amount);
      reports.LogEarn("coin", amount, "coin_earn_item_use");
      // WIRE(TopBarController): FindObject<TopBarController>()->SpawnEarnGoldEffect(position, amount);
      break;
    }
    case item_chain::kGems: {
      const int amount = RewardValues::GemItem.AtLevelOrLast(row.ItemLevel);
      Data().AddGem(amount);
      reports.LogEarn("gem", amount, "gem_earn_item_use");
      // WIRE(TopBarController): FindObject<TopBarController>()->SpawnEarnRubyEffect(position, amount);
      break;
    }
    case item_chain::kTimeSkip:
      board.OnUseItemSpeedUp(RewardValues::TimeSipItem.AtLevelOrLast(row.ItemLevel));
      // WIRE(DailyMissionsController): DailyMissionsController::Instance()->OnAddDailyMissionsDataValue(8, 1);
      PlaySfx("sfx_activate_timeskip");
      reports.LogEventBoosterUsed(row.ID);
      // WIRE(PushNotificationController): PushNotificationController::Instance()->ReSetNoti_ItemRecharged();
      break;
    case item_chain::kUnlimitedEnergy:
      Data().ActiveInfinityEnergy(RewardValues::UnlimitedEnergyItem.AtLevelOrLast(row.ItemLevel));
      // WIRE(TopBarController): FindObject<TopBarController>()->SpawnEarnUnlimitEnergyEffect(position);
      break;
  }
}

}  // namespace mg
