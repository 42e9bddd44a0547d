// The tutorials' scripts: what each one says, points at and waits for. Each reads from top to bottom as the
// player meets it; the builder in tutorial_view.cpp makes the nodes.
#include "board/chain_popup/list_item_info_panel_controller.h"
#include "board/game_play_controller.h"
#include "board/grid/holder.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/inventory/inventory_item_controller.h"
#include "board/inventory/inventory_panel_controller.h"
#include "board/item/item.h"
#include "core/bus/delay_send_message.h"
#include "core/motion/curve_move.h"
#include "core/records/item_data_base.h"
#include "core/records/item_id.h"
#include "core/widgets/display_item.h"
#include "engine/draw/camera.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "meta/decoration/decoration_item.h"
#include "meta/decoration/decoration_skin_panel.h"
#include "meta/decoration/restaurant_camera.h"
#include "meta/decoration/restaurant_world.h"
#include "meta/level/panel_level_controller.h"
#include "meta/orders/new_task_ui_controller.h"
#include "meta/orders/new_task_ui_item_controller.h"
#include "meta/tasks/task_detail_panel.h"
#include "meta/tasks/task_item_controller.h"
#include "meta/tasks/task_panel_controller.h"
#include "monetization/shop/daily_offer_element.h"
#include "ui/home/main_menu_state.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/hud/ui_controller.h"
#include "ui/tutorial/tutorial_relays.h"
#include "ui/tutorial/tutorial_states.h"
#include "ui/tutorial/tutorial_view.h"

namespace mg {
namespace {

using namespace speaker;
using dialog_type::kTop;

// The counter, which the first level renovates.
constexpr int kFirstPiece = 112;
// The longest glide of the restaurant's camera to a piece.
constexpr float kCameraArrives = 1;
// Lets a popup that a tap has just opened come to rest before its button is pointed at.
constexpr float kPopupSettles = 0.45f;
constexpr char kFirstChore[] = "1_4_1";
constexpr char kFreeSupply[] = "Get_Free";
constexpr char kLevelUpBanner[] = "LevelUp";

template <class T>
T* InScene() {
  return Stage::Current().ActiveScene().GetInChildren<T>();
}

Node* Named(Node* inside, std::string_view name) { return inside ? inside->Find(name) : nullptr; }

// ---- What the steps point at. Each is looked up when its step starts.

NewTaskUIItemController* FirstOrder() {
  const auto orders = NewTaskUIController::Instance();
  if (!orders) return nullptr;
  for (const auto& card : orders->taskItemControllers) {
    if (card) return card.Get();
  }
  return nullptr;
}

Node* ServeButton() {
  NewTaskUIItemController* order = FirstOrder();
  return order ? order->BtnFinish.Get() : nullptr;
}

Node* FirstNeededItem() {
  NewTaskUIItemController* order = FirstOrder();
  if (!order || order->TaskRequireItems.empty() || !order->TaskRequireItems.front()) return nullptr;
  return &order->TaskRequireItems.front()->node();
}

Node* RechargeButton() {
  const auto ui = UIController::Instance();
  return ui && ui->InfoDetailController ? ui->InfoDetailController->btnRechargeOrSpeedUp.Get() : nullptr;
}

Node* UnlockButton() {
  const auto ui = UIController::Instance();
  return ui && ui->InfoDetailController ? ui->InfoDetailController->btnUnlock.Get() : nullptr;
}

// The cell of the item rather than the item itself: one that has just dropped or popped out of a merge is
// still on its way there.
TutorialScript::Target ItemOnBoard(std::string id, ITEM_STATUS status = ITEM_STATUS::NONE) {
  return [id = std::move(id), status]() -> Node* {
    const auto board = GamePlayController::Instance();
    IItem* item = board ? board->GetItemControllerByItemID(id, status) : nullptr;
    if (!item) return nullptr;
    IHolder* cell = board->GetItemHolder(item->GetIngameItemData()->Point);
    return cell ? &cell->node() : &item->node();
  };
}

Node* LevelButton() {
  const auto topBar = TopBarController::Instance();
  return topBar ? Named(&topBar->node(), "Level") : nullptr;
}

// The home screen's shop, else the top bar's.
Node* ShopButton() {
  const auto home = MainMenuState::Instance();
  if (Node* tile = home ? Named(&home->node(), "ItemsShop") : nullptr; tile && tile->IsShown()) return tile;
  const auto topBar = TopBarController::Instance();
  return topBar ? Named(&topBar->node(), "Shop") : nullptr;
}

PanelLevelController* LevelPanel() { return InScene<PanelLevelController>(); }

Node* LevelPanelStart() {
  PanelLevelController* panel = LevelPanel();
  return panel ? Named(panel->BtnPlayLevel.Get(), "Start") : nullptr;
}

Node* LevelUpButton() {
  PanelLevelController* panel = LevelPanel();
  if (!panel) return nullptr;
  // From the level that offers doubled rewards for a video, the plain level-up stands beside that offer.
  for (Node* row : {panel->GOLevelUpNoAds.Get(), panel->GoLevelUp.Get()}) {
    if (row && row->IsShown()) return Named(row, "LevelUp");
  }
  return nullptr;
}

Node* PlayButton() {
  const auto home = MainMenuState::Instance();
  return home ? Named(&home->node(), "Play") : nullptr;
}

Node* DecorateButton() {
  const auto home = MainMenuState::Instance();
  return home && home->decorationBtn ? home->decorationBtn.Get() : nullptr;
}

Node* SkinApplyButton() {
  auto* panel = InScene<DecorationSkinPanel>();
  return panel && panel->node().IsShown() ? panel->applyBtn.Get() : nullptr;
}

// The looks to pick from.
Node* SkinLooks() {
  auto* panel = InScene<DecorationSkinPanel>();
  return panel && panel->node().IsShown() ? panel->content.Get() : nullptr;
}

// The level-up's banner has gone and its rewards have landed in the top bar.
bool CelebrationOver() {
  for (const Node* child : Stage::Current().ActiveScene().Children()) {
    if (child->name == kLevelUpBanner && child->IsShown()) return false;
  }
  return FindObjects<CurveMove>().empty();
}

TaskDetailPanel* TaskDetail() { return InScene<TaskDetailPanel>(); }

Node* TaskDetailStart() {
  TaskDetailPanel* detail = TaskDetail();
  return detail ? detail->playBtn.Get() : nullptr;
}

Node* TaskDetailClaim() {
  TaskDetailPanel* detail = TaskDetail();
  return detail && detail->claimBtn ? &detail->claimBtn->node() : nullptr;
}

TutorialScript::Target TaskRowFinish(std::string taskId) {
  return [taskId = std::move(taskId)]() -> Node* {
    auto* list = InScene<TaskPanelController>();
    TaskItemController* row = list ? list->GetTaskItemController(taskId) : nullptr;
    return row && row->BtnFinish ? &row->BtnFinish->node() : nullptr;
  };
}

Node* QueueButton() {
  const auto board = GamePlayController::Instance();
  return board && board->goInQueue ? board->goInQueue.Get() : nullptr;
}

Node* StorageButton() {
  const auto board = GamePlayController::Instance();
  return board ? board->BtnInventory.Get() : nullptr;
}

InventoryPanelController* InventoryPanel() {
  const auto ui = UIController::Instance();
  return ui ? ui->InventoryPanelController.Get() : nullptr;
}

Node* FirstStoredItem() {
  InventoryPanelController* panel = InventoryPanel();
  if (!panel || !panel->node().IsShown()) return nullptr;
  for (const auto& cell : panel->inventoryItemControllers) {
    if (cell) return &cell->node();
  }
  return nullptr;
}

Node* InventoryClose() {
  InventoryPanelController* panel = InventoryPanel();
  return panel && panel->node().IsShown() ? Named(&panel->node(), "Close") : nullptr;
}

Node* ChainPopup() {
  auto* popup = InScene<ListItemInfoPanelController>();
  return popup ? &popup->node() : nullptr;
}

Node* ChainPopupClose() {
  auto* popup = InScene<ListItemInfoPanelController>();
  return popup ? Named(&popup->node(), "Close") : nullptr;
}

Node* FreeSupplyButton() {
  for (DailyOfferElement* row : FindObjects<DailyOfferElement>()) {
    if (row->adsName == kFreeSupply && row->claimBtn && row->claimBtn->IsShown()) return row->claimBtn.Get();
  }
  return nullptr;
}

// Where a piece of furniture stands, as the restaurant's camera counts it.
Vec2 PiecePosition(int piece) {
  const auto camera = CameraFurnitureFocus::Instance();
  const auto world = RestaurantWorld::Instance();
  if (!camera || !camera->camera || !camera->camera->world) return Vec2(0);
  DecorationItem* item = world ? world->FindFurniture(piece) : nullptr;
  if (!item) return camera->FocusPoint();
  return camera->camera->world->WorldToLocal(item->node().WorldPosition());
}

// ---- How a tap is passed on.

// Two taps on the item: the first selects it, the second uses it.
TutorialScript::Wiring TapItem(std::string id) {
  return [id = std::move(id)](Node& step, Button& tap) {
    auto& relay = step.Add<TapHereTutorial>();
    relay.ItemID = id;
    tap.OnClick(relay, &TapHereTutorial::OnClickOnItem);
  };
}

template <class Component>
TutorialScript::Wiring Relay(void (Component::*operation)()) {
  return [operation](Node& step, Button& tap) { tap.OnClick(step.Add<Component>(), operation); };
}

// The home screen's Play, or the level panel's, which does the same.
TutorialScript::Wiring PlayRelay(int tutorialStep) {
  return [tutorialStep](Node& step, Button& tap) {
    auto& relay = step.Add<MainMenuTutorial>();
    relay.TutorialStep = tutorialStep;
    tap.OnClick(relay, &MainMenuTutorial::OnClickPlayBtn);
  };
}

TutorialScript::Wiring TaskRelay(std::string taskId, void (TaskPanelTutorial::*operation)()) {
  return [taskId = std::move(taskId), operation](Node& step, Button& tap) {
    auto& relay = step.Add<TaskPanelTutorial>();
    relay.taskId = taskId;
    tap.OnClick(relay, operation);
  };
}

TutorialScript::Wiring TakeItemRelay(void (GetItemFromInventoryTutorial::*operation)(), bool takeItemForm) {
  return [operation, takeItemForm](Node& step, Button& tap) {
    auto& relay = step.Add<GetItemFromInventoryTutorial>();
    relay.isGetItemFromInventoryTutorial = takeItemForm;
    tap.OnClick(relay, operation);
  };
}

// A tap passed on to a button that no relay of its own is needed for.
TutorialScript::Wiring PressTarget(TutorialScript::Target target) {
  return [target = std::move(target)](Node& step, Button& tap) {
    tap.OnClick(step, [target] {
      if (Node* found = target ? target() : nullptr) {
        if (auto* button = found->Get<Button>()) button->Click();
      }
    });
  };
}

// A special item on the board: say what it is, then have it tapped.
Node& ExplainItem(Node& parent, const char* name, const char* id, const char* about, const char* tapLine) {
  return TutorialScript(parent, name)
      .Say({kNanaHappy, about})
      .Press({kNana, tapLine}, ItemOnBoard(id), TapItem(id))
      .End();
}

bool NoOtherTutorial(const Node& self) {
  for (TutorialRoot* root : FindObjects<TutorialRoot>()) {
    if (&root->node() != &self && root->node().IsShown()) return false;
  }
  return true;
}

}  // namespace

// ---- The restaurant.

Node& BuildFirstRunHomeTutorial(Node& parent) {
  TutorialScript script(parent, "TutorialFirstRun");
  script.KeepPlayGoing();
  const auto lookAtCounter = [](Node& step, Button& tap) {
    auto& relay = step.Add<InstructionTaskTutorial>();
    relay.targetPos = PiecePosition(kFirstPiece);
    tap.OnClick(relay, &InstructionTaskTutorial::OnClickTaskBtn);
    // Once the camera is there, the counter's task bubble bounces to catch the eye.
    auto& bounce = step.Add<DelaySendMessage>();
    bounce.delay = kCameraArrives;
    bounce.voskMessageType = Msg::OnTutorial10000000;
  };
  return script.Talk(kNanaHappy, kPosy, "tut_home_welcome", TutorialScript::Side::Left)
      .Talk(kNana, kPosyWorried, "tut_home_worried", TutorialScript::Side::Right)
      .Press({kNanaHappy, "tut_home_level"}, LevelButton, lookAtCounter)
      .Wait(kPopupSettles)
      // The level panel's buttons are at its foot, where the bottom box would lie over them.
      .Press({kNana, "tut_home_start", kTop}, LevelPanelStart, PlayRelay(1))
      .End();
}

Node& BuildBackToBoardTutorial(Node& parent, int level) {
  const bool atSecond = level == 2;
  // The new look is offered once the celebration is over, which would otherwise play over the offer.
  return TutorialScript(parent, "TutorialBackToBoard")
      .KeepPlayGoing()
      .WaitUntil(CelebrationOver)
      .PressIfShown({kNanaHappy, "tut_home_new_look", kTop}, SkinApplyButton, PressTarget(SkinApplyButton),
                    SkinLooks)
      .WaitUntil(AtHome)
      .Press({kPosyHappy, atSecond ? "tut_home_back_2" : "tut_home_back_3", kTop}, PlayButton,
             PlayRelay(level))
      .End();
}

Node& BuildFirstTaskTutorial(Node& parent) {
  return TutorialScript(parent, "TutorialFirstTask")
      .KeepPlayGoing()
      .Wait(kPopupSettles)
      .Press({kNanaHappy, "tut_task_first"}, TaskDetailStart, PlayRelay(1))
      .End();
}

Node& BuildFirstChoreTutorial(Node& parent) {
  return TutorialScript(parent, "TutorialFirstChore")
      .KeepPlayGoing()
      .Wait(kPopupSettles)
      .Press({kNanaHappy, "tut_chore_finish", kTop}, TaskRowFinish(kFirstChore),
             TaskRelay(kFirstChore, &TaskPanelTutorial::OnClickFinishTask))
      .Wait(kPopupSettles)
      .Press({kPosyHappy, "tut_chore_claim", kTop}, TaskDetailClaim,
             TaskRelay(kFirstChore, &TaskPanelTutorial::OnTaskDetailClickFinish))
      .End();
}

Node& BuildDecorateTutorial(Node& parent) {
  const auto showDecorate = [](Node& step, Button& tap) {
    auto& relay = step.Add<MainMenuTutorial>();
    tap.OnClick(relay, &MainMenuTutorial::OnClickDecorationBtn);
  };
  TutorialScript script(parent, "TutorialDecorate");
  script.KeepPlayGoing().WaitUntil(AtHome);
  // The button comes with the claim.
  script.root.Find("Steps")->Child(0).Add<MainMenuTutorial>();
  return script.Press({kNanaHappy, "tut_decorate_button", kTop}, DecorateButton, showDecorate)
      .Say({kPosyHappy, "tut_decorate_pick", kTop})
      .End();
}

Node& BuildFreeSupplyTutorial(Node& parent) {
  return TutorialScript(parent, "TutorialFreeSupply")
      .KeepPlayGoing()
      .WaitUntil(AtHome)
      .Press({kNanaHappy, "tut_shop_open", kTop}, ShopButton, Relay(&ShopTutorial::OnClickBtnShop))
      .Wait(kPopupSettles)
      .Press({kPosyHappy, "tut_shop_free", kTop}, FreeSupplyButton, Relay(&ShopTutorial::OnClickFreeSupply))
      .End();
}

Node& BuildCharacterTutorial(Node& parent) {
  TutorialScript script(parent, "TutorialCharacter");
  script.KeepPlayGoing();
  script.WaitUntil(AtHome);
  // Posy walks over to the piece that waits for her next.
  script.root.Find("Steps")->Child(0).Add<ShowRes2Tutorial>();
  return script.Talk(kPosyHappy, kNana, "tut_character_walk", TutorialScript::Side::Left)
      .Talk(kPosy, kNanaHappy, "tut_character_reply", TutorialScript::Side::Right)
      .End();
}

// ---- The board.

Node& BuildQueueTutorial(Node& parent) {
  TutorialScript script(parent, "TutorialQueue");
  Node& self = script.root;
  // The queue waits beside the order cards, where the top box would lie over it: these lines go below.
  script.WaitUntil([&self] { return NoOtherTutorial(self); }).Say({kNanaHappy, "tut_queue_about"});
  // Each tap takes out one of the rewards that wait; the steps go on by themselves once none is left.
  for (const char* line : {"tut_queue_take", "tut_queue_more", "tut_queue_more", "tut_queue_more"}) {
    script.Press({kNana, line}, QueueButton, Relay(&QueueItemTutorial::OnClickQueueItem2));
  }
  return script.Merge("4_1_1", {kPosyHappy, "tut_queue_merge", kTop})
      .Merge("4_1_2", {kNana, "tut_queue_merge_more", kTop})
      .Merge("4_1_3", {kNanaHappy, "tut_queue_merge_sack", kTop})
      .Say({kPosyHappy, "tut_queue_done", kTop})
      .End();
}

Node& BuildLevelUpTutorial(Node& parent) {
  TutorialScript script(parent, "TutorialLevelUp");
  Node& self = script.root;
  return script.WaitUntil([&self] { return NoOtherTutorial(self); })
      .Press({kNanaHappy, "tut_level_ready"}, LevelButton, Relay(&TopBarTutorial::OnClickLevelBtn))
      .Wait(kPopupSettles)
      .Press({kPosyHappy, "tut_level_up", kTop}, LevelUpButton, Relay(&PanelLevelTutorial::OnBtnLevelUpClick))
      .End();
}

Node& BuildStorageTutorial(Node& parent) {
  return TutorialScript(parent, "TutorialStorage")
      .Say({kNanaHappy, "tut_storage_about", kTop})
      .StoreInInventory({kNana, "tut_storage_drag", kTop})
      .Say({kPosyHappy, "tut_storage_done", kTop})
      .End();
}

Node& BuildTakeItemTutorial(Node& parent) {
  return TutorialScript(parent, "TutorialTakeItem")
      .Press({kNanaHappy, "tut_take_open", kTop}, StorageButton,
             TakeItemRelay(&GetItemFromInventoryTutorial::OnBtnInventoryClick, true))
      .Wait(kPopupSettles)
      // The storage opens under the order cards, where the top box rests: these lines go below it.
      .Press({kNana, "tut_take_item"}, FirstStoredItem,
             TakeItemRelay(&GetItemFromInventoryTutorial::OnItemClick, false))
      .Press({kPosyHappy, "tut_take_close"}, InventoryClose, PressTarget(InventoryClose))
      .End();
}

Node& BuildFirstBoardTutorial(Node& parent) {
  return TutorialScript(parent, "TutorialFirstBoard")
      .Say({kNana, "tut_board_welcome"})
      .Merge("1_1_1", {kNana, "tut_board_merge_cubes"})
      .Merge("1_1_2", {kPosyHappy, "tut_board_merge_trays"})
      .Merge("1_1_3", {kNana, "tut_board_merge_boxes"})
      .Say({kNanaHappy, "tut_board_fridge"})
      .TapGenerator("1_2_4", "2_1_1", 2, {kNana, "tut_board_tap_fridge"})
      .Merge("2_1_1", {kPosy, "tut_board_merge_milk"})
      .Press({kNanaHappy, "tut_board_serve"}, ServeButton, Relay(&InstructionServeTutorial::OnBtnGoClick))
      .Say({kPosyHappy, "tut_board_done"})
      .End();
}

Node& BuildStoreInInventoryTutorial(Node& parent) {
  return TutorialScript(parent, "TutorialStore")
      .Say({kPosyWorried, "tut_store_full", kTop})
      .StoreInInventory({kNana, "tut_store_drag", kTop})
      .Say({kNanaHappy, "tut_store_done", kTop})
      .End();
}

Node& BuildCoinStackTutorial(Node& parent) {
  return ExplainItem(parent, "TutorialCoins", "204_4_3", "tut_coins_about", "tut_coins_tap");
}

Node& BuildEnergyStormTutorial(Node& parent) {
  return ExplainItem(parent, "TutorialEnergy", "202_4_5", "tut_energy_about", "tut_energy_tap");
}

Node& BuildNanasChestTutorial(Node& parent) {
  return ExplainItem(parent, "TutorialChest", "107_6_1", "tut_chest_about", "tut_chest_tap");
}

Node& BuildTimeSkipTutorial(Node& parent) {
  return ExplainItem(parent, "TutorialTimeSkip", "209_4_5", "tut_timeskip_about", "tut_timeskip_tap");
}

Node& BuildBubbleTutorial(Node& parent) {
  const auto selectBubble = [](Node& step, Button& tap) {
    auto& relay = step.Add<BreakDoubleBubbleTutorial>();
    relay.ItemID = "209_4_1";
    tap.OnClick(relay, &BreakDoubleBubbleTutorial::OnSelectBubleClick);
  };
  return TutorialScript(parent, "TutorialBubble")
      .Press({kPosyHappy, "tut_bubble_about"}, ItemOnBoard("209_4_1", ITEM_STATUS::DOUBLE_BUBBLE),
             selectBubble)
      .Press({kNana, "tut_bubble_break"}, UnlockButton,
             Relay(&BreakDoubleBubbleTutorial::OnBtnUnlockBubleClick))
      .Say({kNanaHappy, "tut_bubble_done"})
      .End();
}

Node& BuildRechargeTutorial(Node& parent) {
  // A chest that has just been started is opening; a generator that has run out is resting.
  const auto ui = UIController::Instance();
  const ItemDataBase* selected = ui && ui->InfoDetailController ? ui->InfoDetailController->idb : nullptr;
  const bool chest = selected && selected->ItemType == item_kind::kChest;
  return TutorialScript(parent, "TutorialRecharge")
      .Say({kPosyWorried, chest ? "tut_recharge_chest_wait" : "tut_recharge_tired", kTop})
      .Press({kNanaHappy, chest ? "tut_recharge_chest_free" : "tut_recharge_free", kTop}, RechargeButton,
             Relay(&RechargeTutorial::OnClickBtnRecharge))
      .End();
}

Node& BuildOrderInfoTutorial(Node& parent) {
  return TutorialScript(parent, "TutorialOrderInfo")
      .Press({kNana, "tut_order_info"}, FirstNeededItem, Relay(&ShowOrderInfoController::OnShowOrderClick))
      .Wait(kPopupSettles)
      // Below the popup, which fills the middle of the screen from the order cards down.
      .PressOver({kNanaHappy, "tut_order_info_close"}, ChainPopup, ChainPopupClose,
                 PressTarget(ChainPopupClose))
      .End();
}

Node& BuildDailyOrderTutorial(Node& parent) {
  return TutorialScript(parent, "TutorialDailyOrders")
      .Talk(kNanaHappy, kPosy, "tut_daily_orders", TutorialScript::Side::Left)
      .Talk(kNana, kPosyHappy, "tut_daily_orders_reply", TutorialScript::Side::Right)
      .End();
}

}  // namespace mg
