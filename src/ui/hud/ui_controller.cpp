/*
 * Drives the scene's side menus and opens the popups that other code asks for by item or level.
 * The show and hide calls for all menus go through the single-menu ones to Slide, which plays a
 * named animator state.
 */
#include "ui/hud/ui_controller.h"

#include "board/chain_popup/list_item_info_panel_controller.h"
#include "board/info_bar/info_detail_controller.h"
#include "engine/anim/animator.h"
#include "engine/scene/stage.h"
#include "meta/rewards/discovery_rewards_panel.h"
#include "meta/rewards/reward_view.h"
#include "ui/energy/buy_energy_controller.h"

namespace mg {

void UIController::ShowAllMainMenuUI(bool) {
  ShowLeft();
  ShowRight();
  ShowBottomLeft();
  ShowBottomRight();
  ShowTopRight();
}

void UIController::HideAllMainMenuUI(bool) {
  HideLeft();
  HideRight();
  HideBottomRight();
  HideBottomLeft();
  HideTopRight();
}

// A null menu is one that this scene did not set, so callers need not check which groups exist.
void UIController::Slide(Animator* menu, std::string_view state) {
  // Asking twice must not make a menu jump back and slide again.
  if (menu && !menu->IsPlaying(state)) menu->Play(state);
}

void UIController::ShowLisItemByItemTypeID(const std::string& itemId) {
  ListItemInfoPanelController::Spawn(itemId);
}

void UIController::OnShowInfo(ItemPtr item) {
  // Without an info bar in the scene the request is dropped; a null item is passed on.
  if (InfoDetailController) InfoDetailController->SetUpData(std::move(item));
}

void UIController::ShowBuyEnergy() { BuyEnergyController::Open(true); }

void UIController::ShowDiscoveryReward(const std::string& itemId, int level) {
  Instantiate(BuildDiscoveryPopup, ActiveScene()).SetUpData(itemId, level);
}

}  // namespace mg
