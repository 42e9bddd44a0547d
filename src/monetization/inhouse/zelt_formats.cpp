/*
 * Runs the in-house ads on screen, from filling them to reporting their taps and closing. The icon
 * fetches its own ad after a delay, while the full-screen kinds are given theirs by Spawn and
 * start CountDown when they start. CountDown alone brings up the close button, so a picture or
 * video that can't be loaded still has to run it. Whatever the format, adsData is the ad that taps
 * and close events are reported for, and while it is empty they report nothing.
 */
#include "monetization/inhouse/zelt_formats.h"

#include "core/audio/audio_controller.h"
#include "engine/scene/stage.h"
#include "monetization/cross_promo/creative_file.h"
#include "monetization/inhouse/zelt_ads_controller.h"

namespace mg::Zelt {
namespace {

// The video has earned its reward.
constexpr char kRewardSound[] = "sfx_star";

template <class Format>
Format* SpawnFrom(const Template<Format>& from) {
  // An unset template gives null, which both Spawn functions pass on, so their callers must expect
  // it.
  if (!from) {
    log::Warning("No template to show an in-house ad with");
    return nullptr;
  }
  return &Instantiate(from, Stage::Current().Persistent());
}

}  // namespace

void ZeltFormat::OnClickAds() {
  if (!adsData) return;
  // Despite its name, the flag means that the click has been reported. It is never reset here, so
  // later taps only raise the event and open the address.
  if (!shouldUpdateAdsStatus) {
    shouldUpdateAdsStatus = true;
    ZeltAds::ActionAds(AdsActionType::Click, static_cast<int>(adsData->type), adsData->id);
  }
  if (RaisesClickEvent()) ZeltAdsController::OnAdClickEvent(*adsData);
  creative::OpenTarget(adsData->urlRedirect);
}

Routine ZeltAdsIcon::Fill() {
  co_await RealSeconds(delay);
  ZeltAdsController* controller = ZeltAdsController::Instance();
  // Without a controller adsData is empty too, so the return below also keeps the null pointer
  // from being used in ShowAd.
  adsData = controller ? controller->GetAdsData(ZeltAdsType::Icon) : std::nullopt;
  if (!adsData) {
    node().SetActive(false);
    co_return;
  }
  controller->ShowAd(ZeltAdsType::Icon, [this](const ZeltAdsData& ad) {
    // The tile is shown only after its picture has loaded; a failed load hides the whole icon
    // instead.
    if (adsImage->Load(ad.GetAdsPath())) {
      adsImage->node().Parent()->SetActive(true);
    } else {
      node().SetActive(false);
    }
  });
}

Routine ZeltFullScreen::CountDown() {
  closeBtn->SetActive(false);
  countDownCircle->node().SetActive(true);
  // With a waitTime of 5 the label reads 5, 4, 3, 2, 1 and the circle goes 1, 0.8, 0.6, 0.4, 0.2.
  // The loop leaves eslapseTime at 5, which ZeltVideoAds::OnClickClose relies on.
  for (eslapseTime = 0; eslapseTime < waitTime; eslapseTime += 1) {
    countDownText->SetText(fmt::format("{:.0f}", std::floor(waitTime - eslapseTime)));
    countDownCircle->fillAmount = 1 - eslapseTime / waitTime;
    co_await RealSeconds(1);
  }
  countDownCircle->node().SetActive(false);
  closeBtn->SetActive(true);
  OnCountedDown();
}

ZeltInterstitialAds* ZeltInterstitialAds::Spawn(const Template<ZeltInterstitialAds>& from,
                                                ZeltAdsData adsData) {
  ZeltInterstitialAds* ads = SpawnFrom(from);
  if (ads) ads->Init(std::move(adsData));
  return ads;
}

void ZeltInterstitialAds::Start() {
  // Only the picture is hidden when there is nothing to show; the countdown still runs, or the
  // panel could not be closed.
  if (!adsData || !adsImage->Load(adsData->GetAdsPath())) adsImage->node().SetActive(false);
  StartRoutine(CountDown());
}

void ZeltInterstitialAds::OnClickClose() {
  if (adsData) ZeltAdsController::OnAdCloseEvent(*adsData);
  node().Destroy();
}

ZeltVideoAds* ZeltVideoAds::Spawn(const Template<ZeltVideoAds>& from, ZeltAdsData element,
                                  AdAction onCloseAndReward, AdAction onClose) {
  ZeltVideoAds* ads = SpawnFrom(from);
  if (ads) ads->Init(std::move(element), std::move(onCloseAndReward), std::move(onClose));
  return ads;
}

void ZeltVideoAds::Init(ZeltAdsData element, AdAction rewarded, AdAction closed) {
  adsData = std::move(element);
  onCloseAndReward = std::move(rewarded);
  onClose = std::move(closed);
}

void ZeltVideoAds::Start() {
  if (adsData && adsData->IsAdsAvaiable()) videoPlayer->Play(adsData->GetAdsPath());
  StartRoutine(CountDown());
}

void ZeltVideoAds::OnCountedDown() {
  installBtn->SetActive(true);
  PlaySfx(kRewardSound);
}

void ZeltVideoAds::OnClickClose() {
  node().Destroy();
  if (adsData) ZeltAdsController::OnAdCloseEvent(*adsData);
  // eslapseTime moves in whole seconds: with a waitTime of 10 it is 9 during the last second,
  // which isn't above 9, and 10 once the countdown is over. So only a finished countdown counts as
  // watched.
  const bool watched = eslapseTime > waitTime - 1;
  // The chosen callback is emptied before it runs, so a second close can't pay twice. An empty one
  // is skipped.
  if (const AdAction done = std::exchange(watched ? onCloseAndReward : onClose, {})) done();
}

}  // namespace mg::Zelt
