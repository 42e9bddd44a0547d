/*
 * Runs the rating popup, from the star row to the store or the feedback popup. Start puts it on
 * the panel stack, and both answers and the close button leave through OnHide, which takes it off
 * again and may schedule the pack offer. The rating is stored only on the way to the store.
 */
#include "ui/rating/rate_us_controller.h"

#include "core/audio/audio_controller.h"
#include "core/data/data_controller.h"
#include "engine/host/prefs.h"
#include "monetization/pack_offers/starter_pack_icon.h"
#include "platform/url_opener.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/rating/feedback_controller.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr const char* kRatingKey = "rating";
// The popup is first shown on reaching this level, in place of the pack offer that follows a renovation.
constexpr int kOfferLevel = 4;
constexpr float kOfferDelay = 0.45f;

// Runs after the popup has closed and uses nothing of it. The level is checked again because it
// may have changed during the delay.
void OfferPack() {
  if (Data().Level() != kOfferLevel) return;
  const auto offers = StarterPackIcon::Instance();
  if (!offers || !offers->IsPackActive()) return;
  if (auto topBar = TopBarController::Instance(); topBar && topBar->goStarterPackIcon)
    topBar->goStarterPackIcon->SetActive(true);
  offers->OnClick();
}

}  // namespace

void RateUsController::Spawn(Node& parent, bool forceSpawn) {
  // Only a stored rating of five keeps the popup away; a lower one lets it appear again.
  if (forceSpawn || Prefs::GetInt(kRatingKey) < kMostStars) Instantiate(BuildRateUs, parent);
}

void RateUsController::OnClickStar(int star) {
  currentStar = star;
  ShowStars(star);
}

void RateUsController::OnClick4Stars() {
  // Attached to the parent, since this popup's own node is about to close.
  FeedbackController::Spawn(*node().Parent());
  OnHide();
}

void RateUsController::OnHide() {
  BasePanel::OnHide();
  theme::ClosePopup(node());
  if (Data().Level() == kOfferLevel) Data().After(Seconds(kOfferDelay), OfferPack);
}

void RateUsController::Start() {
  PlaySfx(popUpClip);
  OnShow(mg::PanelType::RateUsController);
  // All five stars start lit, so the store button is the one showing before any star is touched.
  ShowStars(kMostStars);
}

void RateUsController::ShowStars(int count) {
  // The comparison picks the sprite, 0 unlit and 1 lit: a count of 3 lights stars 0 to 2.
  for (int i = 0; i < kMostStars; ++i) stars[i]->sprite = imageMats[i < count];
  goBtn->SetActive(count == kMostStars);
  feedBackBtn->SetActive(count < kMostStars);
}

void RateUsController::RateInStore(int rating) {
  Prefs::SetInt(kRatingKey, rating);
  OpenUrl(storeUrl);
  OnHide();
}

}  // namespace mg
