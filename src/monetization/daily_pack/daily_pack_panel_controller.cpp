#include "monetization/daily_pack/daily_pack_panel_controller.h"

#include "core/data/data_controller.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/theme/theme.h"

namespace mg {

void DailyPackPanelController::OnHide() { theme::ClosePopup(node()); }

void DailyPackPanelController::OnBtnShopClick() {
  OnHide();
  // The panel is gone by then; the wait is the game's.
  Data().AfterEvenIfHidden(RealSeconds(kShopDelay), [] {
    if (auto topBar = TopBarController::Instance()) topBar->OnClickOpenShop("");
  });
}

}  // namespace mg
