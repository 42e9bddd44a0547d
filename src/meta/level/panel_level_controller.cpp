/*
 * Decides what the level panel shows and carries out its buttons. Start gives a due milestone
 * precedence over the player's level; ShowLevel then offers either play or the level-up, depending
 * on the tasks done. Levelling up only records the reward's multiplier in the game data and leaves
 * for the restaurant, whereas a milestone is paid on the spot. Both doubled offers run through a
 * rewarded video.
 */
#include "meta/level/panel_level_controller.h"

#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/records/number_text.h"
#include "core/rewards/pay_rewards.h"
#include "core/scenes/scene_controller.h"
#include "core/widgets/display_item.h"
#include "engine/scene/stage.h"
#include "engine/text/localization.h"
#include "engine/tween/tween.h"
#include "meta/decoration/restaurant_layout.h"
#include "monetization/ads/ads_controller.h"
#include "monetization/ads/rewarded_video.h"
#include "services/firebase/firebase_service_controller.h"
#include "ui/home/main_menu_state.h"
#include "ui/hud/ui_controller.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr int kDoubledFromLevel = 5;
constexpr float kPulseScale = 1.1f, kPulseSeconds = 0.25f;

// With 1 of 3 done this gives a red 1 followed by " / 3"; with 3 of 3, a single green 3. Zero of
// zero counts as complete.
std::string ProgressText(long done, long total) {
  return done == total ? fmt::format(" <color=#34D200>{}</color>", done)
                       : fmt::format(" <color=#FF4343>{}</color> / {}", done, total);
}

// Pays a milestone once, however often it is asked to.
void ClaimMilestone(const MilestonesData* milestone, int times, const Node* from) {
  // Compares addresses, not contents: the milestone on offer must still be the current one. This
  // holds off a second claim only if raising Day below moves the current milestone on.
  if (!milestone || milestone != Data().GetCurrentMilestonesData()) return;
  UIController& hud = *UIController::Instance();
  PlaySfx("sfx_reward");
  for (const KeyValue& reward : milestone->Rewards)
    hud.SpawnReward(reward, times, from ? *from : hud.node(), true);
  ++Data().GetGameData().Day;
}

}  // namespace

// The comparison is strict, so a milestone over levels 3 to 5 is not due at level 5 but at level
// 6. With no milestone left the answer is false.
bool PanelLevelController::IsMilestoneDue() {
  const MilestonesData* milestone = Data().GetCurrentMilestonesData();
  return milestone &&
         std::ranges::all_of(milestone->LevelRequire, [](int level) { return level < Data().Level(); });
}

void PanelLevelController::Start() {
  const int level = Data().Level();
  const bool isMilestone = IsMilestoneDue();
  txtLevelTitle->SetText(FillPlaceholders(LocOr("txt_player_level", "Level {0}"), {std::to_string(level)}));
  // All offers go dark first, and ShowLevel lights one of them. When no milestone is due and the
  // level has no row in the table, none is lit.
  for (Node* offer : {BtnPlayLevel, GoLevelUp, GOLevelUpNoAds}) offer->SetActive(false);
  txtMilestoneTitle->node().Parent()->SetActive(isMilestone);
  GoMileStone->SetActive(isMilestone);
  txtLevelName->node().SetActive(!isMilestone);
  goProgress->SetActive(!isMilestone);

  if (isMilestone) {
    ShowMilestone(*Data().GetCurrentMilestonesData());
  } else if (const PlayerLevelData* row = Data().GetPlayerLevelData(level)) {
    ShowLevel(*row);
  }
}

void PanelLevelController::ShowLevel(const PlayerLevelData& level) {
  const long total = std::ssize(level.TaskRequire);
  const long done =
      std::ranges::count_if(level.TaskRequire, [](const auto& id) { return Data().IsDoneTask(id); });
  txtLevelName->SetText(Key(fmt::format("name_level_{}", level.Level)));
  txtLevel->SetText(std::to_string(level.Level));
  txtEXP->SetText(ProgressText(done, total));
  imgProgressBar->fillAmount = Data().GetTaskLevelProgress();
  ShowPrize(level.Rewards, level.IconID);

  // A level without tasks has 0 of 0 done and passes straight on to the level-up.
  if (done < total) {
    BtnPlayLevel->SetActive(true);
    return;
  }
  (level.Level >= kDoubledFromLevel ? GoLevelUp : GOLevelUpNoAds)->SetActive(true);
  goCelebration->SetActive(true);
  tween::Scale(txtLevel->node(), kPulseScale, kPulseSeconds).With(Ease::InOut).PingPong();
}

void PanelLevelController::ShowMilestone(const MilestonesData& milestone) {
  // Remembered for the claim buttons, so that they pay what the panel showed.
  milestone_ = &milestone;
  txtMilestoneTitle->SetText(Loc("txt_milestone_reached", milestone.ID));
  goCelebration->SetActive(true);
  ShowPrize(milestone.Rewards, milestone.IconID);
}

void PanelLevelController::ShowPrize(const RewardList& rewards, const std::string& iconId) {
  Contain->DestroyChildren();
  for (const KeyValue& reward : rewards) {
    if (!IsKnownReward(reward.Key)) continue;
    Instantiate(pfItemReward, *Contain)
        .SetUpData("icon_" + reward.Key, Loc("name_" + reward.Key), true, reward.Value);
  }
  // An icon id that is a number names a furniture piece, shown in the look of skin 1, "bakery". If
  // that leads to no existing sprite, the picture stays as it was.
  const std::optional<int> piece = TryParseInt(iconId);
  const std::string look = piece ? RestaurantLayout::Shipped().PieceSprite(*piece, 1) : std::string();
  if (HasSprite(look)) imgLevelIcon->SetSprite(look);
}

void PanelLevelController::OnBtnLevelUpClick() {
  if (auto ads = AdsController::Instance()) ++ads->currentDoneLevelCount;
  // Overwrites a 2 that an earlier doubled level-up may have left in the game data.
  Data().GetGameData().x2Rewards = 1;
  DoLevelUp();
}

void PanelLevelController::OnBtnLevelUpx2Click() {
  ShowRewardedVideo({.placement = kDoubleLevelUpPlacement, .grant = [] {
                       // Saved at once: the level rises only once the café has loaded.
                       Data().GetGameData().x2Rewards = 2;
                       Data().SaveData(false);
                       DoLevelUp();
                     }});
}

// Static, so the video's grant can call it without holding on to the panel. The level has not
// risen yet at this point, so the checks and logs below concern the level just finished: the
// tutorial counts as complete on leaving level 1.
void PanelLevelController::DoLevelUp() {
  SceneController::Instance()->LoadScene(scene::kDecoration, true, true);
  Broadcast(Msg::OnBackToMergeScene);
  if (auto ads = AdsController::Instance()) ads->ShowInterside();
  FirebaseServiceController::Instance()->LogLevelComplete();
  if (Data().Level() == 1) FirebaseServiceController::Instance()->LogTutorialComplete();
}

void PanelLevelController::OnBtnClaimMilestoneClick() {
  OnHide();
  ClaimMilestone(milestone_, 1, Contain);
}

void PanelLevelController::OnBtnClaimMilestoneX2Click() {
  ShowRewardedVideo(
      {.placement = kDoubleMilestonePlacement,
       .grant = [milestone = milestone_, from = Contain] { ClaimMilestone(milestone, 2, from); },
       .afterwards = BoundTo(*this, [this] { OnHide(); })});
}

void PanelLevelController::OnBtnPlayMergeClick() {
  // On the home screen the panel stays, in case Play opens it again; on the board it closes.
  if (auto home = MainMenuState::Instance()) return home->OnClickStartBtn();
  OnHide();
}

void PanelLevelController::OnHide(bool /*isClose*/) { theme::ClosePopup(node()); }

}  // namespace mg
