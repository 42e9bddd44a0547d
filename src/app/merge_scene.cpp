/*
 * Puts the board scene together in order of need: the resource helper, the layout whose nodes hold
 * the rest, the board, and then the HUD, which takes all three. Once these exist, the tutorials,
 * orders, missions and offers are attached to them. Most links are plain assignments of a builder
 * or controller to a public field.
 */
#include "app/merge_scene.h"

#include "board/game_play_controller.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/inventory/inventory_panel_controller.h"
#include "board/view/board_hud_view.h"
#include "board/view/board_view.h"
#include "board/view/merge_layout.h"
#include "core/data/data_controller.h"
#include "core/developer/cheat_controller.h"
#include "core/resource_helper.h"
#include "engine/ui/layout.h"
#include "meta/missions/missions_view.h"
#include "meta/orders/new_task_ui_controller.h"
#include "meta/orders/order_strip_view.h"
#include "meta/tasks/task_view.h"
#include "monetization/daily_pack/daily_pack_view.h"
#include "monetization/inhouse/inhouse_view.h"
#include "monetization/lucky_gift/lucky_gift_view.h"
#include "monetization/pack_offers/pack_offers_view.h"
#include "monetization/relax/relax_corner_view.h"
#include "ui/hud/game_play_state.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/hud/ui_controller.h"
#include "ui/tutorial/tutorial_view.h"

namespace mg {
namespace {

// Given to the in-house ads of this scene alone; the decoration scene calls the same builder
// without a size.
constexpr Vec2 kOfferRowIcon{132, 132};

void AddVideoOffers(Node& row) {
  row.Add<LinearLayout>(Axis::Vertical, 8, anchor::kTop).padding.top = 16;
  // The corner stays from level 5 on; the gift comes and goes below it.
  BuildSmallRelaxCornerIcon(row);
  BuildIngameLuckyGift(row);
}

// The tutorials that the board, its item bar and its inventory place.
void AddTutorials(Node& scene, GamePlayState& state, GamePlayController& board) {
  // These lines store the builder functions and do not call them, so no tutorial is built here.
  // Whoever holds a template makes the tutorial from it when it is due.
  state.firstBoardTutorialTemplate = BuildFirstBoardTutorial;
  state.storageTutorialTemplate = BuildStorageTutorial;
  state.takeItemTutorialTemplate = BuildTakeItemTutorial;
  state.queueTutorialTemplate = BuildQueueTutorial;
  if (auto* topBar = scene.GetInChildren<TopBarController>(true))
    topBar->levelUpTutorialTemplate = BuildLevelUpTutorial;
  board.tutorial20000000Template = BuildStoreInInventoryTutorial;
  board.tutorial204_4_1Template = BuildCoinStackTutorial;
  board.tutorial202_4_5Template = BuildEnergyStormTutorial;
  board.tutorial107_6_1Template = BuildNanasChestTutorial;
  board.tutorial209_4_5Template = BuildTimeSkipTutorial;
  board.tutorialDoubBubbleTemplate = BuildBubbleTutorial;
  // Taken as present, unlike the top bar above: the controller and both of its panels must exist
  // before the tutorials are attached.
  const auto ui = UIController::Instance();
  ui->InfoDetailController->rechargeTutorialTemplate = BuildRechargeTutorial;
  ui->InventoryPanelController->pfTutShowOrderInfo = BuildOrderInfoTutorial;
}

}  // namespace

void BuildMergeScene(Node& scene) {
  auto& resources = scene.Add<ResourceHelper>();
  const MergeLayout layout = BuildMergeLayout(scene, Data().CurrentBoard);
  GamePlayController& board = BuildBoard(layout.board, resources);
  GamePlayState& state = BuildBoardHud(scene, layout, board, resources);
  state.taskListTemplate = BuildTaskList;
  AddTutorials(scene, state, board);
  // The strip is made after the board, so the board gets its task controller only here and cannot
  // use it while it is being built.
  board.NewTaskUIController = BuildOrderStrip(layout.orderStrip);
  BuildDailyMissionButton(layout.sideButtons, /*onBoard=*/true);
  // Must be the first to fill this column, because it also gives it the vertical layout. The order
  // of the calls is the order from the top: corner, gift, daily offer, in-house ad.
  AddVideoOffers(layout.offerButtons);
  BuildBoardPackOffers(scene);
  BuildDailyOfferIcon(layout.offerButtons, /*onBoard=*/true);
  resources.cc = BuildCheatPanel(scene);
  // Last in the column of offers: the side column has no room left above the queue.
  Zelt::BuildInHouseAds(scene, &layout.offerButtons, kOfferRowIcon);
}

}  // namespace mg
