/*
 * Checks once a second whether the player's level lets the button show and whether its dot should
 * be lit, and opens the panel on a click. The day's progress comes from the panel's controller, so
 * the icon and the panel count the same steps.
 */
#include "monetization/relax/relax_corner_icon.h"

#include "core/data/data_controller.h"
#include "monetization/ads/rewarded_video.h"
#include "monetization/relax/relax_corner_controller.h"
#include "platform/analytics.h"
#include "services/backend/zelt_analytics.h"

namespace mg {
namespace {

constexpr int kFirstLevel = 5;
constexpr char kUnlockingTask[] = "0_1_9";

// The count is also the index of the next step: at 19 the last one is open, at 20 none is.
bool HasStepsLeft() { return RelaxCornerIcon::CurrentRewardIndex() < RelaxCornerController::kSteps; }

}  // namespace

// It keeps looking while hidden, because the level rises after the home screen has opened.
Routine RelaxCornerIcon::Refresh() {
  while (true) {
    node().SetActive(Data().Level() >= kFirstLevel);
    notification->SetActive(CanShowAds());
    co_await Seconds(1);
  }
}

void RelaxCornerIcon::OnClick() {
  RelaxCornerController::Open();
  ZeltAnalytics::LogEvent("BTN_RELAX");
  Service<Analytics>().LogEvent("BTN_RELAX");
}

void RelaxCornerIcon::OnLinkClick() {
  if (HasStepsLeft()) RelaxCornerController::Open();
}

bool RelaxCornerIcon::CanShowAds() { return IsVideoReady() && HasStepsLeft(); }

// This asks for a finished task instead of steps left, so it can hold after the day's ladder is
// done.
bool RelaxCornerIcon::CanShowRelaxCornerAds() { return IsVideoReady() && Data().IsDoneTask(kUnlockingTask); }

int RelaxCornerIcon::CurrentRewardIndex() { return RelaxCornerController::CurrentRewardIndex(); }

}  // namespace mg
