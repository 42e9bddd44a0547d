#include "monetization/relax/relax_corner_controller.h"

#include "core/data/data_controller.h"
#include "core/helpers/tool_helper.h"
#include "core/rewards/pay_rewards.h"
#include "core/widgets/countdown_label.h"
#include "engine/scene/stage.h"
#include "engine/ui/scroll_view.h"
#include "meta/rewards/reward_panel_controller.h"
#include "monetization/ads/ads_controller.h"
#include "monetization/ads/rewarded_video.h"
#include "monetization/pack_offers/starter_pack_icon.h"
#include "monetization/relax/relax_corner_view.h"
#include "monetization/relax/relax_reward_element.h"
#include "services/firebase/parse_table.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

// How many steps already climbed stay in view to the left of the next one.
constexpr float kStepsBehind = 1.5f;
// The buttons follow the video's readiness at the eighth second and every seventh after it.
constexpr int kFirstVideoCheck = 8, kVideoCheckEvery = 7;
// From the grant of a step to the panel's new set-up.
constexpr double kBeforeInit = 0.15;

struct Ladder {
  std::vector<Pack> packs;

  RECORD(packs)
};

std::vector<Pack> ReadLadder() { return ParseShippedTable<Ladder>("relax_corner").packs; }

int CooldownLeft() { return AdsController::Instance()->GetAdsCooldownSecond(RelaxCornerController::adsName); }

}  // namespace

RelaxCornerController& RelaxCornerController::Open() {
  return Instantiate(BuildRelaxCornerPanel, ActiveScene());
}

int RelaxCornerController::CurrentRewardIndex() {
  AdsData& record = AdsController::Instance()->GetAdsDataByName(adsName);
  if (record.adsCount < 0 || ToolHelper::IsPassNextDay(record.adsTimeStamp)) record.adsCount = 0;
  return record.adsCount;
}

void RelaxCornerController::OnEarnReward() {
  const std::vector<Pack> ladder = ReadLadder();
  const int step = CurrentRewardIndex();
  if (step >= kSteps || step >= std::ssize(ladder)) return;
  PayRewards(ladder[step].Items, {.place = "relax", .announceEnergyWord = true});
  Data().SaveData(false);
  RewardPanelController::Spawn(ladder[step]);
}

void RelaxCornerController::Start() {
  rewardsData = ReadLadder();
  ShowCountdown(*countDownText, SecondsToMidnight).ended.Connect(*this, &RelaxCornerController::Init);
  Init();
}

void RelaxCornerController::Init() {
  StopAllRoutines();
  StartRoutine(FollowVideo());
  rewardCountDownText->node().Parent()->SetActive(CooldownLeft() > 0);
  if (CooldownLeft() > 0) StartRoutine(CountCooldown());
  InitAdsBtn();
  ShowProgress();
  PlaceMiniPack();
}

void RelaxCornerController::InitAdsBtn() {
  const bool open = CurrentRewardIndex() < kSteps;
  watchAdsBtn->SetActive(open && IsVideoReady());
  waitBtn->SetActive(open && !IsVideoReady());
  comebackLateMessage->SetActive(!open);
  titleMessage->SetActive(open);
  if (!open) rewardCountDownText->node().Parent()->SetActive(false);
}

void RelaxCornerController::ShowProgress() {
  const float climbed = static_cast<float>(CurrentRewardIndex());
  progressBar->fillAmount = std::min(1.f, climbed / (kSteps - 1));
  // A table shorter than the ladder leaves the last steps as they were built.
  for (size_t i = 0; i < activeElements.size() && i < rewardsData.size(); ++i)
    activeElements[i]->Init(rewardsData[i]);
  const float offset = (climbed - kStepsBehind) / kSteps * rewardScroll->content->Size().x;
  rewardScroll->SetOffset(std::clamp(offset, 0.f, rewardScroll->MaxOffset()));
}

void RelaxCornerController::PlaceMiniPack() {
  miniPack->DestroyChildren();
  const auto offers = StarterPackIcon::Instance();
  if (!offers) {
    miniPack->SetActive(false);
    return;
  }
  // When no pack can be offered, the place stays as it was.
  if (offers->SpwanMiniPack(*miniPack)) miniPack->SetActive(true);
}

Routine RelaxCornerController::FollowVideo() {
  for (int second = 1;; ++second) {
    co_await Seconds(1);
    if (second >= kFirstVideoCheck && (second - kFirstVideoCheck) % kVideoCheckEvery == 0) InitAdsBtn();
  }
}

Routine RelaxCornerController::CountCooldown() {
  while (const int left = CooldownLeft()) {
    rewardCountDownText->SetText(ToolHelper::GetTextTimeLarge(left, false));
    co_await Seconds(1);
  }
  rewardCountDownText->SetText(Key("txt_video_watch"));
  co_await Seconds(1);
  Init();
}

void RelaxCornerController::ClickWatchAd() {
  auto afterwards = BoundTo(*this, [this] { AfterStepPaid(); });
  ShowRewardedVideo({.placement = adsName, .grant = OnEarnReward, .afterwards = std::move(afterwards)});
}

void RelaxCornerController::AfterStepPaid() {
  // The video is used up: the panel waits until it is set up again.
  watchAdsBtn->SetActive(false);
  waitBtn->SetActive(true);
  After(Seconds(kBeforeInit), [this] { Init(); });
}

void RelaxCornerController::OnClickClose() { theme::ClosePopup(node()); }

}  // namespace mg
