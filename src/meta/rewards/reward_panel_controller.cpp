/*
 * Fills the reward popup with cells and, on closing, sends their contents flying. Spawn hands over
 * a pack that Start later turns into cells, while SetUpData pays a list itself and builds the
 * cells straight away. Both meet in SpawnItemReward, whose element list Close then walks.
 */
#include "meta/rewards/reward_panel_controller.h"

#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/records/item_id.h"
#include "core/rewards/pay_rewards.h"
#include "engine/scene/stage.h"
#include "meta/rewards/reward_element.h"
#include "meta/rewards/reward_flights.h"
#include "meta/rewards/reward_view.h"
#include "monetization/shop/shop_panel_controller.h"
#include "ui/theme/theme.h"

namespace mg {

RewardPanelController& RewardPanelController::Spawn(Pack packData) {
  log::Info("packData: {}", packData.PackID);
  RewardPanelController& panel = Instantiate(BuildRewardPopup, ActiveScene());
  panel.pack = std::move(packData);
  PlaySfx(panel.openAudio);
  return panel;
}

void RewardPanelController::Start() {
  if (!pack.Items.empty()) SpawnItemReward(pack.Items);
}

void RewardPanelController::SetUpData(const RewardList& Items) {
  // Entries are paid one by one because the place differs: a key that parses as an item id is paid
  // as "iap", anything else as "discovery".
  for (const KeyValue& entry : Items)
    PayRewards({entry}, {.place = ItemId::TryParse(entry.Key) ? "iap" : "discovery"});
  SpawnItemReward(Items);
}

void RewardPanelController::SpawnItemReward(const RewardList& Items) {
  activeRewardElements.clear();
  for (const KeyValue& entry : Items) {
    // With three cells to a row, entries 0 to 2 give row 0. Entry 3 gives 3 / 3 = 1, which equals
    // the number of rows so far, so a row is added.
    const size_t row = Is1Row ? 0 : activeRewardElements.size() / kCellsPerRow;
    if (row == rewardParents.size()) rewardParents.emplace_back(Instantiate(rowTemplate, *rowList));
    activeRewardElements.emplace_back(RewardElement::Spawn(entry, *rewardParents[row]));
  }
}

void RewardPanelController::OnClickClose() {
  // The first tap sets the flag, so further taps cannot start a second Close and fly the rewards
  // again.
  if (!std::exchange(hasClaimReward, true)) StartRoutine(Close());
}

Routine RewardPanelController::Close() {
  CounterTargets targets;
  if (const auto shop = ShopPanelController::Instance()) {
    targets.coins = shop->tfCoin->WorldPosition();
    targets.gems = shop->tfRuby->WorldPosition();
    targets.energy = shop->tfEnergy->WorldPosition();
  }
  for (RewardElement* cell : activeRewardElements) {
    cell->DissableEffect();
    FlyReward(cell->reward, cell->node().WorldPosition(), targets);
    co_await NextFrame();
  }
  isClose = true;
  theme::ClosePopup(node());
  Broadcast(Msg::OnDataChange);
}

}  // namespace mg
