/*
 * Leads from the icon or the daily popup to a panel, where a rewarded video starts the ad-free
 * time. The grant is a free function and does not depend on the panel; what follows the video is
 * bound to the panel and closes it. The popup's day is kept in the preferences.
 */
#include "monetization/remove_ads/remove_ads.h"

#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "engine/host/host.h"
#include "engine/host/prefs.h"
#include "engine/scene/stage.h"
#include "monetization/ads/ad_exemptions.h"
#include "monetization/ads/rewarded_video.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr char kPopupDayKey[] = "remove_ads_popup_timestamp";

int Today() { return Host::Current().Clock().Now().DayOfYear(); }

// The broadcast comes last, so that its handlers find the new time already running.
void GrantAdFreeTime() {
  StartAdFreeTime();
  Prefs::Save();
  PlaySfx("sfx_reward");
  Broadcast(Msg::OnDataChange);
}

}  // namespace

bool RemoveAdsIcon::IsRemoveAdsActive() { return !HasPaid(); }

void RemoveAdsIcon::Start() {
  Subscribe(*this, {Msg::OnDataChange});
  node().SetActive(IsRemoveAdsActive());
}

void RemoveAdsIcon::OnClick() { Instantiate(BuildRemoveAdsPanel, ActiveScene()); }

void RemoveAdsPanel::Start() {
  // Readiness is read once, so the choice of button stays while the panel is open.
  watchAdsBtn->SetActive(IsVideoReady());
  watchAdsDisableBtn->SetActive(!IsVideoReady());
}

void RemoveAdsPanel::OnClickWatchAds() {
  ShowRewardedVideo({.grant = GrantAdFreeTime,
                     .afterwards = BoundTo(*this, [this] { OnClickClose(); }),
                     .delay = NextFrame()});
}

void RemoveAdsPanel::OnClickClose() { theme::ClosePopup(node()); }

// No day of the year is -1, so a player without a stored day gets the popup.
bool RemoveAdsPopup::ShouldShowRemovePopUp() { return Prefs::GetInt(kPopupDayKey, -1) != Today(); }

void RemoveAdsPopup::OfferOnceADay() {
  if (RemoveAdsIcon::IsRemoveAdsActive() && ShouldShowRemovePopUp())
    Instantiate(BuildRemoveAdsPopup, ActiveScene());
}

// The day is stored on opening, so the popup counts as seen however it is closed.
void RemoveAdsPopup::Start() { Prefs::SetInt(kPopupDayKey, Today()); }

void RemoveAdsPopup::OnClickContinue() {
  OnClickClose();
  Instantiate(BuildRemoveAdsPanel, ActiveScene());
}

void RemoveAdsPopup::OnClickClose() { theme::ClosePopup(node()); }

}  // namespace mg
