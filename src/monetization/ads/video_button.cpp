/*
 * Works out what a rewarded-video button may offer and redraws it when that has changed. Refresh
 * gathers the state and the numbers into one record, compares it with the one drawn last and
 * touches the widgets only on a difference, which makes it cheap enough to run on every update.
 */
#include "monetization/ads/video_button.h"

#include "core/helpers/tool_helper.h"
#include "monetization/ads/ads_controller.h"
#include "monetization/ads/rewarded_video.h"

namespace mg {

void VideoButton::SetCaption(Text caption) {
  caption_ = std::move(caption);
  // Forgets what was drawn, so that the next Refresh writes the new caption even when state and
  // numbers are the same.
  shown_.reset();
}

VideoButton::State VideoButton::GetState() const {
  // Null without a placement, which switches off the quota and cool-down tests below.
  const Ref<AdsController> ads = placement.empty() ? nullptr : AdsController::Instance();
  // Comes before the cool-down, so a placement with both reads as used up.
  if (ads && heedsQuota && !showsQuotaOnly && ads->ViewsLeft(placement) == 0) return State::UsedUp;
  if (ads && heedsCooldown && ads->HasCooldown(placement)) return State::CoolingDown;
  if (IsVideoReady()) return State::Ready;
  return ads && waitShowsCooldown && ads->HasCooldown(placement) ? State::CoolingDown : State::NoVideo;
}

void VideoButton::Refresh() {
  Shown now{GetState()};
  if (const auto ads = AdsController::Instance(); ads && !placement.empty()) {
    // Read in this state only. Elsewhere the seconds stay 0, and a cool-down that is not shown
    // causes no redraw.
    if (now.state == State::CoolingDown) now.seconds = ads->GetAdsCooldownSecond(placement);
    if (heedsQuota || showsQuotaOnly) {
      now.views = ads->ViewsLeft(placement);
      now.quota = ads->GetAdsSettingByName(placement).adsQuota;
    }
  }
  // Stores the new record and compares the old one. An empty optional equals no record, so the
  // first call draws.
  if (std::exchange(shown_, now) == now) return;

  button->SetInteractable(now.state == State::Ready);
  button->label->SetText(CaptionFor(now));
  button->icon->SetSprite(now.state == State::CoolingDown ? "ui_clock" : "ui_video");
  // The quota stays 0 when views are not to be shown, and the whole tag goes, not only its text.
  viewsLeft->node().Parent()->SetActive(now.quota > 0);
  viewsLeft->SetText(fmt::format("{}/{}", now.views, now.quota));
}

Text VideoButton::CaptionFor(const Shown& shown) const {
  if (shown.state == State::Ready) return caption_;
  if (shown.state == State::CoolingDown)
    return ToolHelper::GetTextTimeLarge(shown.seconds, !cooldownShowsHours);
  return Key(shown.state == State::UsedUp ? "txt_video_used_up" : "txt_video_none");
}

VideoButton& BuildVideoButton(Node& parent, std::string name, std::string placement, Text caption, Vec2 size,
                              theme::Tone tone) {
  // The caption is not moved here, because SetCaption below still needs it.
  Button& button = theme::PriceButton(parent, std::move(name), "ui_video", caption, tone, size);
  auto& video = button.node().Add<VideoButton>();
  video.placement = std::move(placement);
  video.button = button;
  video.SetCaption(std::move(caption));

  Node& tag =
      theme::Card(button.node(), "ViewsLeft", {96, 44}, "pill_dark").Anchor(anchor::kTopRight).At(-44, -4);
  video.viewsLeft = theme::Write(tag, {}, theme::kCaption.Sized(28).Colored(kWhite));
  video.viewsLeft->node().Fill({8, 2, 8, 2});
  return video;
}

}  // namespace mg
