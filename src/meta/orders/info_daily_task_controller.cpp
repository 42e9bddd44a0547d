/*
 * Starts closing the popup, then requests the tutorial under its own key, "tut_dailyTask_2".
 */
#include "meta/orders/info_daily_task_controller.h"

#include "ui/hud/place_tutorial.h"
#include "ui/theme/theme.h"

namespace mg {

void InfoDailyTaskController::OnHide() {
  constexpr float kCloseSeconds = 0.25f;
  theme::ClosePopup(node(), kCloseSeconds);
  PlaceTutorialOnce("tut_dailyTask_2", Tutorial);
}

}  // namespace mg
