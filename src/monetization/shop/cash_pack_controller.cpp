/*
 * Trades a fixed number of gems for a fixed number of coins. A player with too few gems hears an
 * error and, if the shop is open, is moved to its gems; nothing is spent.
 */
#include "monetization/shop/cash_pack_controller.h"

#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "meta/rewards/reward_panel_controller.h"
#include "monetization/shop/shop_panel_controller.h"
#include "services/firebase/firebase_service_controller.h"

namespace mg {

void CashPackController::OnBtnBuyClick() {
  DataController& data = Data();
  if (data.Gem() < cost) {
    PlaySfx("sfx_error");
    if (const auto shop = ShopPanelController::Instance()) shop->MoveShopGem();
    return;
  }
  data.SetGem(data.Gem() - cost);
  data.AddGold(reward);
  // One save after both changes, so that it holds the payment together with the coins.
  data.SaveData();
  FirebaseServiceController::Instance()->LogSpend("gem", cost, "gem_spend_coin_pack");
  FirebaseServiceController::Instance()->LogEarn("coin", reward, "coin_earn_coin_pack");
  Broadcast(Msg::OnDataChange);
  RewardPanelController::Spawn(RewardList{{"Coin", std::to_string(reward)}});
}

}  // namespace mg
