/*
 * Carries a creative from its choice or arrival to its close, in three formats that each keep
 * their own copy in `adsData`. The full-screen ones need Init before Start runs, since Start reads
 * what Init stored. A click takes two steps in the shared base: a tap raises a flag, and the next
 * return to the app turns it into a report. Closing takes the callback out of its member before
 * calling it, so a second click on the button cannot run it again.
 */
#include "monetization/cross_promo/quorv_formats.h"

#include "core/audio/audio_controller.h"
#include "core/data/data_controller.h"
#include "engine/host/random.h"
#include "engine/scene/stage.h"
#include "monetization/cross_promo/creative_file.h"
#include "monetization/cross_promo/quorv_ads_controller.h"

namespace mg {
namespace {

// The video has earned its reward.
constexpr char kRewardSound[] = "sfx_star";

void Report(const AdsElement& element, int act) {
  if (QuorvAdsController* controller = QuorvAdsController::Instance())
    controller->UpdateAdsCampaign(element.id, act, element.TypeNumber());
}

}  // namespace

void QuorvFormat::OnClickAds() {
  if (!adsData) return;
  shouldUpdateAdsStatus = true;
  creative::OpenTarget(adsData->targetUrl);
}

void QuorvFormat::OnApplicationPause(bool paused) {
  if (paused || !shouldUpdateAdsStatus || !adsData) return;
  // Cleared with the report, so several taps before one return make a single click, and a later
  // return without a tap makes none.
  shouldUpdateAdsStatus = false;
  Report(*adsData, AdsCampaignStatus::kClick);
}

Routine QuorvAdsIcon::Fill() {
  const bool worthShowing = Host::Current().Device().IsOnline() && DataController::Instance() &&
                            Data().Level() >= kLowestLevel && QuorvAdsController::Instance();
  if (!worthShowing) {
    node().SetActive(false);
    co_return;
  }
  Node& container = *adsImage->node().Parent();
  container.SetActive(false);
  // If both start together, the default 10 seconds leave the controller, which reads its file
  // after 4, another 6 to get creatives ready.
  co_await Seconds(delay);

  container.SetActive(true);
  QuorvAdsController* controller = QuorvAdsController::Instance();
  const std::vector<AdsElement> icons =
      controller ? controller->GetAdsElementWithType(quorv_type::kIcon) : std::vector<AdsElement>{};
  if (icons.empty()) {
    node().SetActive(false);
    co_return;
  }
  adsData = Random::Pick(icons);
  if (!adsImage->Load(adsData->GetAdsPath())) {
    node().SetActive(false);
    co_return;
  }
  // Reported only once the picture has loaded; an icon that hides itself is not counted as a show.
  Report(*adsData, AdsCampaignStatus::kShow);
}

QuorvInterstitialAds* QuorvInterstitialAds::Spawn(const Template<QuorvInterstitialAds>& from,
                                                  AdsElement element, AdAction onIntersAdsClosed) {
  if (!from) {
    log::Warning("No template to show a full-screen cross-promotion picture with");
    return nullptr;
  }
  auto& ads = Instantiate(from, Stage::Current().Persistent());
  ads.Init(std::move(element), std::move(onIntersAdsClosed));
  return &ads;
}

void QuorvInterstitialAds::Init(AdsElement element, AdAction closed) {
  adsData = std::move(element);
  onIntersAdsClosed = std::move(closed);
}

void QuorvInterstitialAds::Start() {
  // Game time stands still while the picture is up, so the wait for the close button has to count
  // real seconds.
  Time::SetScale(0);
  if (!adsData || !adsImage->Load(adsData->GetAdsPath())) adsImage->node().SetActive(false);
  StartRoutine(ShowCloseButton());
}

Routine QuorvInterstitialAds::ShowCloseButton() {
  for (eslapseTime = 0; eslapseTime < waitTime; eslapseTime += 1) co_await RealSeconds(1);
  closeBtn->SetActive(true);
}

void QuorvInterstitialAds::OnClickClose() {
  node().Destroy();
  if (const AdAction closed = std::exchange(onIntersAdsClosed, {})) closed();
  Time::SetScale(1);
}

QuorvVideoAds* QuorvVideoAds::Spawn(const Template<QuorvVideoAds>& from, AdsElement element,
                                    AdAction onCloseAndReward, AdAction onClose) {
  if (!from) {
    log::Warning("No template to show a cross-promotion video with");
    return nullptr;
  }
  auto& ads = Instantiate(from, Stage::Current().Persistent());
  ads.Init(std::move(element), std::move(onCloseAndReward), std::move(onClose));
  return &ads;
}

void QuorvVideoAds::Init(AdsElement element, AdAction rewarded, AdAction closed) {
  adsData = std::move(element);
  onCloseAndReward = std::move(rewarded);
  onClose = std::move(closed);
}

void QuorvVideoAds::Start() {
  if (adsData && adsData->IsAdsAvaiable()) videoPlayer->Play(adsData->GetAdsPath());
  StartRoutine(CountDown());
}

Routine QuorvVideoAds::CountDown() {
  closeBtn->SetActive(false);
  for (eslapseTime = 0; eslapseTime < waitTime; eslapseTime += 1) {
    // With a wait of 10, the step at 3 shows "7" and a circle filled to 1 - 3/10 = 0.7; the last
    // second shows "1".
    countDownText->SetText(fmt::format("{:.0f}", waitTime - eslapseTime));
    countDownCircle->fillAmount = 1 - eslapseTime / waitTime;
    co_await RealSeconds(1);
  }
  countDownCircle->node().SetActive(false);
  closeBtn->SetActive(true);
  installBtn->SetActive(true);
  PlaySfx(kRewardSound);
}

void QuorvVideoAds::OnClickClose() {
  node().Destroy();
  // With the default wait of 10, the count is 9 during the last second, and 9 > 9 is false; it
  // reaches 10 only when the loop ends. So the countdown has to finish for the reward, and just
  // one of the two callbacks is chosen.
  const bool watched = eslapseTime > waitTime - 1;
  if (const AdAction done = std::exchange(watched ? onCloseAndReward : onClose, {})) done();
}

}  // namespace mg
