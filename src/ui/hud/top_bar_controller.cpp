/*
 * Keeps the top bar in step with the saved data. Start fills it and subscribes; from then on data
 * and experience messages refresh everything through UpdateStatus, while Update drives the energy
 * once a second. The same tick that shows the countdown also credits regenerated energy, so energy
 * depends on this bar running. The taps open panels or pass on to other controllers.
 */
#include "ui/hud/top_bar_controller.h"

#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/helpers/tool_helper.h"
#include "engine/draw/image.h"
#include "engine/host/prefs.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "meta/decoration/decoration_skin_panel.h"
#include "meta/level/level_view.h"
#include "monetization/shop/shop_panel_controller.h"
#include "ui/energy/cash_exchange_controller.h"
#include "ui/hud/button_event.h"
#include "ui/hud/counter_label.h"
#include "ui/hud/place_tutorial.h"
#include "ui/hud/ui_controller.h"

namespace mg {
namespace {

constexpr int kEnergyShownFromLevel = 2;
constexpr int kPlayHintHiddenFromLevel = 3;
constexpr char kShopNoticeKey[] = "should_show_top_notification";

}  // namespace

void TopBarController::Start() {
  UpdateStatus();
  ShowEnergyCountdown(ToolHelper::ConvertToUnixTimeNow());
  Subscribe(*this, {Msg::OnDataChange, Msg::OnGainExp});
}

void TopBarController::Handle(const Message& message) {
  UpdateStatus();
  CheckLevelUpTutorial();
  // Any change refreshes the bar, but only gained experience makes a sound, chosen by whether the
  // level can now be raised.
  if (message.type == Msg::OnGainExp) PlaySfx(Data().CanLevelUp() ? sfxLvUpAvailable : sfxCollectExperience);
}

void TopBarController::UpdateStatus() {
  DataController& data = Data();
  const int level = data.Level();
  levelText->SetText(std::to_string(level));
  for (CounterLabel* counter : {goldText, rubyText, energyText}) counter->Refresh();

  // A level without a row in the level data gets an empty ring, and the sparkles stay as they
  // were.
  const bool hasLevelData = data.GetPlayerLevelData(level) != nullptr;
  TaskLevelProgress->fillAmount = hasLevelData ? data.GetTaskLevelProgress() : 0;
  if (hasLevelData) effCanLevelUp->SetActive(TaskLevelProgress->fillAmount == 0);
  ActiveUnlimitedEnergyUI(data.IsInfinityEnergy);

  // Entries may be null, and a scene may leave the list empty. The buttons appear from level 2;
  // the hint at the Play button goes at level 3 and is not touched where the list is empty.
  for (Node* button : StartTutorial) {
    if (button) button->SetActive(level > 1);
  }
  if (!StartTutorial.empty() && level >= kPlayHintHiddenFromLevel && tutorial_Btn_Play)
    tutorial_Btn_Play->SetActive(false);
}

void TopBarController::CheckLevelUpTutorial() {
  DataController& data = Data();
  const int level = data.Level();
  if (!levelUpTutorialTemplate || level > tutorial_id::kLastLedLevel) return;
  const PlayerLevelData* row = data.GetPlayerLevelData(level);
  // A row that requires no orders counts as done. This runs on every message, and the recorded id,
  // such as "TutLevelUp_2" at level 2, keeps the tutorial from coming twice.
  if (!row || !std::ranges::all_of(row->TaskRequire, [&data](const auto& id) { return data.IsDoneTask(id); }))
    return;
  PlaceTutorialOnce(tutorial_id::LevelUp(level), levelUpTutorialTemplate);
}

void TopBarController::Update() {
  if (Time::Now() - timeStamp <= 1) return;
  timeStamp = Time::Now();
  CheckEnergy();
}

void TopBarController::CheckEnergy() {
  const double now = ToolHelper::ConvertToUnixTimeNow();
  // The countdown comes first, so that it reads 00:00 in the second of a credit.
  ShowEnergyCountdown(now);
  // Unlimited energy suspends regeneration altogether.
  if (!Data().IsInfinityEnergy) Data().RegenerateEnergy(now);
}

void TopBarController::ShowEnergyCountdown(double now) {
  DataController& data = Data();
  if (data.IsInfinityEnergy) {
    unlimitedEnergyCountDownText->SetText(ToolHelper::GetTextTime(data.GetInfinityEnergyRemain(), true));
    return;
  }
  // Shown before the credit, the remaining seconds may already be below zero: -1 is raised to 0
  // and reads 00:00. At full energy the countdown is hidden.
  UpdateTextEnergyCountTime(data.Energy() < DataController::ENERGY_MAX,
                            ToolHelper::GetTextTime(std::max(0, data.SecondsToNextEnergy(now)), true));
}

void TopBarController::UpdateTextEnergyCountTime(bool active, std::string text) {
  energyCountDownText->node().Parent()->SetActive(active);
  if (active) energyCountDownText->SetText(std::move(text));
}

void TopBarController::ActiveUnlimitedEnergyUI(bool active) {
  if (Data().Level() < kEnergyShownFromLevel) {
    goEnergyNormal->SetActive(false);
    return;
  }
  // The text is written before the counter appears; otherwise it would show an old time until the
  // next tick, up to a second later.
  if (active && !goUnlimitedEnergy->IsActive()) ShowEnergyCountdown(ToolHelper::ConvertToUnixTimeNow());
  goEnergyNormal->SetActive(!active);
  goUnlimitedEnergy->SetActive(active);
}

void TopBarController::OnClickEnergyBtn() { UIController::Instance()->ShowBuyEnergy(); }

void TopBarController::OnClickCashExchange() { CashExchangeController::Open(); }

void TopBarController::OnClickLevelBtn() {
  // While a furniture skin is being chosen, the tap does nothing.
  if (FindObject<DecorationSkinPanel>()) return;
  // The last level has no next one to show, so the end-of-content panel takes the place of the
  // level panel.
  if (Data().Level() == GameData::kLastLevel) {
    Instantiate(The_end, ActiveScene());
    return;
  }
  Instantiate(BuildLevelPanel, ActiveScene());
}

void TopBarController::OnClickOpenShop(const std::string& focusRegion) {
  // Raised at every launch: the shop has now been seen in this one.
  Prefs::SetInt(kShopNoticeKey, 0);
  ShopPanelController::Spawn(focusRegion);
  LogButtonEvent("BTN_SHOP");
}

}  // namespace mg
