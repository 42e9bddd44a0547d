/*
 * Builds the controls around the board and connects them to the objects that drive them. The
 * screen's state comes first, because the buttons call it and the toast and badges are stored in
 * it. BuildHud then gives the UI controller, which receives the inventory panel, info bar, queue
 * and grid. Last, the resource registry gets the state and the builders for queue and flying
 * icons.
 */
#include "board/view/board_hud_view.h"

#include "board/flights/item_done_task_controller.h"
#include "board/game_play_controller.h"
#include "board/info_bar/info_bar_view.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/inventory/inventory_holder.h"
#include "board/inventory/inventory_panel_controller.h"
#include "board/inventory/inventory_view.h"
#include "board/view/merge_layout.h"
#include "core/resource_helper.h"
#include "ui/hud/game_play_state.h"
#include "ui/hud/hint_hand.h"
#include "ui/hud/hud_view.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/hud/ui_controller.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

// The tiles stand 454 to either side of the centre and so cover 376 to 532 of the bar's half width
// of 540. The info bar reaches 362, which leaves a gap of 14.
constexpr Vec2 kTileSize{156, 190};
constexpr Vec2 kInfoBarSize{724, 214};
constexpr float kTileX = 454, kTileY = 28, kInfoBarY = 16;

// One button and one panel serve several owners: the board and the panel both keep the button's
// node, the UI controller and the button's holder both keep the panel.
void AddInventory(Node& scene, Node& bottomBar, GamePlayController& board, UIController& ui) {
  InventoryHolder& holder = BuildInventoryButton(bottomBar, kTileSize);
  InventoryPanelController& panel = BuildInventoryPanel(scene);
  board.BtnInventory = panel.BtnInventory = holder.node().At(-kTileX, kTileY);
  ui.InventoryPanelController = holder.ipc = panel;
}

void AddOrdersButton(Node& sideButtons, GamePlayState& state) {
  Button& orders = theme::TileButton(sideButtons, "Tasks", "ui_tasks", Key("txt_orders"), {132, 150});
  orders.OnClick(state, &GamePlayState::OnClickTaskBtn).label->style.size = 26;
  // The icon leaves 54 free at the bottom for the label, which is 34 high and raised by 20.
  orders.icon->node().Fill({14, 14, 14, 54});
  orders.label->node().Bottom(34, 20, 10);
  state.totalTask = theme::CountBadge(orders.node());
  // The badge around the number, so that both can be shown or hidden as one.
  state.taskNotification = state.totalTask->node().Parent();
}

// Comes back inactive. Once shown it pops up in 0.2 seconds, holds, and has faded out at 1.33.
Node& BuildToast(Node& parent) {
  Node& toast = theme::Card(parent, "Toast", {900, 140}, "card_gold").SetSorting(layer::kToast);
  theme::Write(toast, {}, theme::kHeading.Sized(40)).node().Fill({36, 12, 36, 20});
  auto& animator = toast.Add<Animator>();
  // Runs on real time, so that a change in the game's speed doesn't stretch or freeze the message.
  animator.realTime = true;
  animator.AddState("Appear")
      .Key(toast, Track::Scale, {{0, 0.7f}, {0.2f, 1, Ease::OutBack}})
      .Key(toast, Track::Alpha, {{0, 0}, {0.1f, 1}, {1.2f, 1}, {1.33f, 0}});
  return toast.SetActive(false);
}

}  // namespace

GamePlayState& BuildBoardHud(Node& scene, const MergeLayout& layout, GamePlayController& board,
                             ResourceHelper& resources) {
  auto& state = scene.AddChild("GamePlay").Fill().Add<GamePlayState>();
  const auto [topBar, ui] = BuildHud(layout.topBar);
  state.handTemplate = BuildHintHand;
  // A child of the bottom bar but placed 260 above it, over the lower part of the board; its
  // sorting layer keeps it in front.
  state.notification = BuildToast(layout.bottomBar).At(0, -260);
  state.dailyOfferNotification = theme::AlertBadge(*topBar.tfRuby->Parent());
  layout.sideButtons.Add<LinearLayout>(Axis::Vertical, 8, anchor::kTop).padding.top = 16;
  AddOrdersButton(layout.sideButtons, state);
  ui.AniLeft = AddSideMenuAnimator(layout.sideButtons, SideMenu::Left);

  AddInventory(scene, layout.bottomBar, board, ui);
  ui.InfoDetailController = BuildInfoBar(layout.bottomBar, kInfoBarSize);
  ui.InfoDetailController->node().At(0, kInfoBarY);
  Button& home = theme::TileButton(layout.bottomBar, "Home", "ui_cafe", Key("txt_cafe"), kTileSize);
  home.OnClick(state, &GamePlayState::OnClickMenuBtn).node().At(kTileX, kTileY);
  ui.tfInQueue = layout.queue;
  // The grid must exist by now: BuildBoard sets `itemHoldersContain`, so it has to run before this
  // function.
  ui.GridObject = board.itemHoldersContain;

  resources.GamePlayState = state;
  resources.pfInQueueItem = BuildQueueButton;
  resources.pfItemDoneTask = BuildFlyInIcon;
  return state;
}

}  // namespace mg
