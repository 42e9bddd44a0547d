/*
 * Fills one mission row from the table and the save, and handles its two buttons. SetUpData must
 * run first: it looks up the table row that the claim handler reads again. A claim marks the save,
 * pays, redraws the row, saves, and then has the panel check its chests and the controller its
 * notification. The other button closes the panel and opens the place where the mission can be
 * done.
 */
#include "meta/missions/daily_mission_ui_item.h"

#include "core/data/data_controller.h"
#include "core/helpers/tool_helper.h"
#include "core/records/number_text.h"
#include "core/rewards/pay_rewards.h"
#include "engine/draw/image.h"
#include "engine/host/prefs.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "meta/missions/daily_mission_panel_controller.h"
#include "meta/missions/daily_missions_controller.h"
#include "meta/rewards/reward_flights.h"
#include "services/firebase/firebase_service_controller.h"
#include "ui/home/main_menu_state.h"
#include "ui/hud/game_play_state.h"
#include "ui/hud/top_bar_controller.h"

namespace mg {
namespace {

constexpr int kClaimed = DailyMissionsController::kClaimed;
constexpr float kClaimedAlpha = 0.55f;

// Coins grow with the player's level.
KeyValue RewardOf(const DailyMissionsData& mission) {
  // Works on a copy, so the table keeps its base amount. A base of 50 coins pays 600 at level 12;
  // the product is taken as a double and then saturated, so it can't overflow an int.
  KeyValue reward = mission.Rewards.at(0);
  if (reward.Key == reward_key::kCoin)
    reward.SetValue(SaturatedInt(static_cast<double>(reward.GetValueToInt()) * Data().Level()));
  return reward;
}

// The stored time moves only when a report is sent, so later claims on the same day return early.
// A missing or unreadable time counts as 0.
void ReportFirstClaimOfTheDay() {
  constexpr char kLastReport[] = "LogDailyMissionStart";
  if (!ToolHelper::IsPassNextDay(TryParseDouble(Prefs::GetString(kLastReport, "0")).value_or(0))) return;
  Prefs::SetString(kLastReport, NumberText(ToolHelper::ConvertToUnixTimeNow()));
  FirebaseServiceController::Instance()->LogStartDailyMission();
}

}  // namespace

// ID must be in the table, since neither lookup is checked for null here.
void DailyMissionUIItem::SetUpData() {
  DailyMissionsController& missions = *DailyMissionsController::Instance();
  data = missions.GetDailyMissionsData(ID);
  const int saved = missions.GetDailyMissionsSave(ID)->GetValueToInt();
  // A claimed mission is saved as -1, which is below its count, so it reads as unfinished; its
  // progress is therefore shown as the full count.
  const bool isClaimed = saved == kClaimed, isFinished = saved >= data->Count;
  const int progress = isClaimed ? data->Count : saved;

  const KeyValue reward = RewardOf(*data);
  iconEnergy->SetActive(reward.Key == reward_key::kEnergy);
  iconGem->SetActive(reward.Key == reward_key::kGem);
  iconCash->SetActive(reward.Key == reward_key::kCoin);
  txtReward->SetText(reward.Value);

  goClaimed->SetActive(isClaimed);
  goInfo->SetActive(!isClaimed);
  btnClaim->SetActive(isFinished);
  btnFind->SetActive(!isFinished);
  txtName->SetText(Key(fmt::format("txt_Mission_Name_{}", ID)));
  txtCount->SetText(fmt::format("{}/{}", progress, data->Count));
  // The lower bound of 1 avoids a division by zero. Progress 3 of 12 fills a quarter of the bar.
  imgBarProcess->fillAmount = static_cast<float>(progress) / std::max(1, data->Count);
  imgBarProcess->node().Parent()->SetActive(!isClaimed && !isFinished);
  imgIcon->grey = isClaimed;
  imgIcon->color.a = isClaimed ? kClaimedAlpha : 1;

  if (isClaimed) node().SetAsLastSibling();
  // The row set up last wins the top: if missions 2 and 5 are finished and set up in that order, 5
  // stands above 2.
  if (isFinished) node().SetSiblingIndex(0);
}

void DailyMissionUIItem::OnBtnClaimClick() {
  DailyMissionsController& missions = *DailyMissionsController::Instance();
  ReportFirstClaimOfTheDay();
  // Marked before the payment, so progress counted from here on leaves this mission alone, and the
  // redraw and chest check below see it as claimed.
  missions.GetDailyMissionsSave(ID)->SetValue(kClaimed);

  const KeyValue reward = RewardOf(*data);
  PayRewards({reward}, {.place = reward.Key == reward_key::kGem ? fmt::format("dailyMission_{}", ID) : ""});
  FlyReward(reward, txtReward->node().WorldPosition());

  SetUpData();
  Data().SaveData(false);
  node().GetInParent<DailyMissionPanelController>()->CheckDailyMissionMileStone();
  missions.CheckNotification();
}

void DailyMissionUIItem::OnBtnFindClick() {
  node().GetInParent<DailyMissionPanelController>()->OnHide();
  // The log-in mission has no case, so its button would only close the panel; the daily reset
  // counts it by itself.
  switch (ID) {
    case mission::kClaimSupplies:
    case mission::kBuyItem:
      TopBarController::Instance()->OnClickOpenShop(shop_region::kItems);
      break;
    case mission::kBuyEnergy:
      TopBarController::Instance()->OnClickEnergyBtn();
      break;
    case mission::kBuySkin:
      if (GamePlayState* board = GamePlayState::Current()) board->OnClickMenuBtn();
      break;
    case mission::kSpendEnergy:
    case mission::kMerge:
    case mission::kServeOrder:
    case mission::kOpenBubble:
    case mission::kSkipTime:
      if (auto home = MainMenuState::Instance()) home->OnClickStartBtn();
      break;
  }
}

}  // namespace mg
