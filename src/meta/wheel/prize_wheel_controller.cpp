/*
 * Runs the wheel popup one spin at a time. A click locks both buttons and turns the wheel, and
 * Update sounds a tick as the wedges go by. The wheel's Complete signal then brings the sector to
 * OnComplete, which unlocks the buttons, pays the prize, saves and shows it.
 */
#include "meta/wheel/prize_wheel_controller.h"

#include <cmath>

#include "core/audio/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/rewards/pay_rewards.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "meta/rewards/reward_panel_controller.h"
#include "meta/wheel/fortune_wheel_manager.h"
#include "meta/wheel/wheel_view.h"
#include "ui/theme/theme.h"

namespace mg {

PrizeWheelController& PrizeWheelController::Open() { return Instantiate(BuildPrizeWheel, ActiveScene()); }

void PrizeWheelController::Start() {
  completeKey_ = wheel->Complete.Add([this](int sector) { OnComplete(sector); });
}

void PrizeWheelController::OnDestroy() {
  if (wheel) wheel->Complete.Remove(completeKey_);
}

void PrizeWheelController::OnClickSpin() {
  if (wheel->IsSpinning()) return;
  // Nothing is paid until the wheel rests, so the popup stays until then.
  spinButton->SetInteractable(false);
  closeButton->SetInteractable(false);
  wheel->TurnWheel();
}

void PrizeWheelController::OnClickClose() {
  if (!wheel->IsSpinning()) theme::ClosePopup(node());
}

void PrizeWheelController::Update() {
  if (!wheel->Circle || wheel->NumberOfReward() == 0) return;
  // Whole wedges turned so far: with 8 prizes, 100 degrees gives 2.2, so 2. Rounding down keeps
  // the steps even below zero, where a plain cast would merge the two wedges around 0.
  const int passed = static_cast<int>(std::floor(wheel->Circle->rotation * wheel->NumberOfReward() / 360));
  if (passed != ticks_ && wheel->IsSpinning()) PlaySfx(kTickAudio);
  ticks_ = passed;
}

void PrizeWheelController::OnComplete(int sector) {
  spinButton->SetInteractable(true);
  closeButton->SetInteractable(true);
  // A sector without a prize pays nothing, but the buttons already work again.
  if (sector < 0 || sector >= std::ssize(prizes)) return;
  const RewardList prize{prizes[sector]};
  PayRewards(prize, {.place = "wheel", .announceEnergyWord = true});
  Data().SaveData(false);
  RewardPanelController::Spawn(prize);
}

}  // namespace mg
