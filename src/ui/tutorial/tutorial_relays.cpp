/*
 * Puts tutorial markers on live game objects and turns taps on the tutorial's own buttons into
 * calls on the real controllers. Start methods look up the target and place markers, or aim the
 * camera, character or furniture focus; click handlers then forward to the board, panels, top bar
 * or shop. Controllers are looked up afresh at each call and tested for null, so a tap with no
 * screen behind it does nothing there. Handlers that finish a step call EndStep, while others
 * leave the step running. The loop hint held back at a step's start is let go by a later handler
 * or when the tutorial root is destroyed.
 */
#include "ui/tutorial/tutorial_relays.h"
#include "meta/character/character_ai.h"
#include "meta/decoration/decoration_item.h"
#include "meta/decoration/restaurant_camera.h"
#include "meta/decoration/restaurant_world.h"
#include "monetization/shop/daily_offer_element.h"
#include "ui/energy/buy_energy_controller.h"
#include "ui/home/main_menu_state.h"

#include "board/game_play_controller.h"
#include "board/grid/holder.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/inventory/inventory_holder.h"
#include "board/inventory/inventory_item_controller.h"
#include "board/inventory/inventory_panel_controller.h"
#include "board/inventory/item_in_queue_controller.h"
#include "board/item/item.h"
#include "board/item/item_rules.h"
#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/widgets/display_item.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "meta/level/panel_level_controller.h"
#include "meta/orders/new_task_ui_controller.h"
#include "meta/orders/new_task_ui_item_controller.h"
#include "meta/tasks/task_detail_panel.h"
#include "meta/tasks/task_item_controller.h"
#include "meta/tasks/task_panel_controller.h"
#include "services/firebase/firebase_service_controller.h"
#include "ui/hud/game_play_state.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/hud/ui_controller.h"
#include "ui/tutorial/tutorial_states.h"

namespace mg {
namespace {

constexpr double kMarkerDelay = 0.5;

void LogFunnel(const std::string& step) {
  if (auto firebase = FirebaseServiceController::Instance()) firebase->LogUserGuideByStep(step);
}

// The player's "continue" of the step that the component sits on.
void EndStep(const Component& relay) {
  // Without a greeting step on the node nothing happens. Repeated calls are harmless, since
  // OnClickChangeState ignores taps after the first.
  if (auto* step = relay.node().Get<GreetingTutorialState>()) step->OnClickChangeState();
}

template <class T>
T* InScene() {
  // Searches the active scene at every call, so the result is not kept and callers test it for
  // null.
  return Stage::Current().ActiveScene().GetInChildren<T>();
}

InfoDetailController* ItemBar() {
  const auto ui = UIController::Instance();
  return ui ? ui->InfoDetailController.Get() : nullptr;
}

InventoryHolder* InventoryButton() {
  const auto board = GamePlayController::Instance();
  return board && board->BtnInventory ? board->BtnInventory->Get<InventoryHolder>() : nullptr;
}

InventoryPanelController* InventoryPanel() {
  const auto ui = UIController::Instance();
  return ui ? ui->InventoryPanelController.Get() : nullptr;
}

void PressLevelButton() {
  if (auto topBar = TopBarController::Instance()) topBar->OnClickLevelBtn();
}

void PressLevelUp() {
  if (auto* panel = InScene<PanelLevelController>()) panel->OnBtnLevelUpClick();
}

NewTaskUIItemController* FirstOrderCard() {
  const auto orders = NewTaskUIController::Instance();
  if (!orders) return nullptr;
  for (const auto& card : orders->taskItemControllers) {
    // Empty slots are skipped: with cards {null, A, B} the result is A.
    if (card) return card.Get();
  }
  return nullptr;
}

// Puts the first waiting item on the board, and lets the hint show again.
void TapQueueButton(const Node& step) {
  const auto board = GamePlayController::Instance();
  if (board && board->goInQueue) {
    if (auto* queue = board->goInQueue->Get<ItemInQueueController>()) queue->OnClick();
  }
  // Runs even when no queue was found, so the hint held back by QueueItemTutorial::Start is
  // released in either case.
  TutorialRoot::SuspendHint(step, false);
}

}  // namespace

// ---- Markers.

void ItemMarkerTutorial::Start() {
  const auto board = GamePlayController::Instance();
  // The item is chosen now, but the markers go up only after the delay; Place therefore tests `it`
  // again and reads its position at that moment.
  it = board ? board->GetItemControllerByItemID(ItemID, status_) : nullptr;
  StartRoutine(Place());
}

Routine ItemMarkerTutorial::Place() {
  co_await Seconds(kMarkerDelay);
  // Comes before the missing-item branch, so OnMissing runs with the hint already held back.
  TutorialRoot::SuspendHint(node(), true);
  if (!it) co_return OnMissing();
  for (const Ref<Node>& marker : tfResetPosition) {
    if (marker) marker->SetActive(true).SetWorldPosition(it->node().WorldPosition());
  }
}

// Destroying the root also releases the hint that Place has just suspended, through
// TutorialRoot::OnDestroy.
void BreakDoubleBubbleTutorial::OnMissing() { TutorialRoot::DestroyTutorial(node()); }

void BreakDoubleBubbleTutorial::OnSelectBubleClick() {
  if (it) it->OnSelectItem(true);
}

void BreakDoubleBubbleTutorial::OnBtnUnlockBubleClick() {
  // The tutorial is recorded as done before the unlock is passed on, so the record does not depend
  // on how the unlock turns out.
  Data().AddDoneTutorial(kBubbleTutorial);
  if (auto* bar = ItemBar()) bar->OnBtnUnlockClick();
  EndStep(*this);
}

// The step stays alive with its markers hidden; the hint remains suspended until
// ResetIgnoreLoopTutorial or the end of the tutorial.
void TapHereTutorial::OnMissing() {
  for (const Ref<Node>& marker : tfResetPosition) {
    if (marker) marker->SetActive(false);
  }
}

void TapHereTutorial::OnClickOnItem() {
  if (!it) return;
  it->OnSelectItem(true);
  // Tested a second time because the first call runs item code that may leave `it` empty.
  if (it) it->OnSelectItem(true);
}

void TapHereTutorial::ResetIgnoreLoopTutorial() { TutorialRoot::SuspendHint(node(), false); }

// ---- Focus frames.

void CellFocusTutorial::Start() {
  std::vector<IHolder*> cells = Candidates();
  // Only a wholly empty list ends the step here; whether a cell really fits is decided a frame
  // later in Place.
  if (cells.empty()) return EndStep(*this);
  // The raw pointers become Refs because the routine outlives this call and uses the cells in a
  // later frame.
  StartRoutine(Place({cells.begin(), cells.end()}));
}

Routine CellFocusTutorial::Place(std::vector<Ref<IHolder>> candidates) {
  co_await NextFrame();
  for (const Ref<IHolder>& cell : candidates) {
    // The order of the tests matters: both Matches overrides read the item data without testing
    // it, so cells without data must be dropped first.
    if (!cell || !cell->GetChildIngameItemData() || !Matches(*cell)) continue;
    activeHolder = cell;
    // If cells 2, 5 and 7 match, a form that takes the first stops at 2; the other keeps
    // overwriting activeHolder and ends with 7.
    if (TakesFirst()) break;
  }
  if (!activeHolder) co_return;
  // Frame and button get the same position, so the tap area lies where the frame is drawn. Either
  // may be unset.
  for (Node* marker : {focusFrame.Get(), iteractBtn.Get()}) {
    if (marker) marker->SetWorldPosition(activeHolder->GetPosition());
  }
}

void CellFocusTutorial::OnClickItem() {
  if (!activeHolder) return;
  if (IItem* item = activeHolder->GetIItem()) item->OnSelectItem(true);
}

std::vector<IHolder*> BubbleItemFocusTutorial::Candidates() const {
  const auto board = GamePlayController::Instance();
  std::vector<IHolder*> cells;
  if (board) {
    // Every cell is offered, empty ones included; Place does the filtering.
    for (const Ref<IHolder>& cell : board->ItemHolders) cells.push_back(cell.Get());
  }
  return cells;
}

bool BubbleItemFocusTutorial::Matches(const IHolder& cell) const {
  return const_cast<IHolder&>(cell).GetChildIngameItemData()->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE;
}

std::vector<IHolder*> MergeItemFocusTutorial::Candidates() const {
  const auto board = GamePlayController::Instance();
  return board ? board->GetItemHoldersContainItem(itemId) : std::vector<IHolder*>{};
}

bool MergeItemFocusTutorial::Matches(const IHolder& cell) const {
  // Holding the right item is not enough: cells whose item cannot merge at present are passed
  // over.
  return const_cast<IHolder&>(cell).GetChildIngameItemData()->CanMerge();
}

// ---- The inventory.

void GetItemFromInventoryTutorial::Start() {
  // With the flag set, the step needs something to take out, so an empty inventory ends the whole
  // tutorial and not just this step. With it unset, the component only places its objects on the
  // inventory button.
  if (isGetItemFromInventoryTutorial) {
    if (Data().GetGameData().IIDInInventory.empty()) return TutorialRoot::DestroyTutorial(node());
    TutorialRoot::SuspendHint(node(), true);
  }
  const auto board = GamePlayController::Instance();
  if (!board || !board->BtnInventory) return;
  for (const Ref<Node>& object : tranforms) {
    if (object) object->SetWorldPosition(board->BtnInventory->WorldPosition());
  }
}

void GetItemFromInventoryTutorial::OnBtnInventoryClick() {
  if (isGetItemFromInventoryTutorial) LogFunnel("12_takeitem_level2");
  if (auto* button = InventoryButton()) button->OnPointerClick();
  EndStep(*this);
}

void GetItemFromInventoryTutorial::OnItemClick() {
  if (auto* panel = InventoryPanel()) {
    for (const auto& cell : panel->inventoryItemControllers) {
      if (!cell) continue;
      cell->OnItemClick();
      // Only the first live cell is tapped; without the break, each stored item would be taken.
      break;
    }
  }
  // Hint and step are released even if the panel was not found, so the tutorial goes on.
  TutorialRoot::SuspendHint(node(), false);
  EndStep(*this);
}

void GetItemFromInventoryTutorial::OnBtnUnlockChestClick() {
  if (auto* bar = ItemBar()) bar->OnBtnBtnOpenChestClick();
  EndStep(*this);
}

// ---- The item queue.

void QueueItemTutorial::Start() {
  const auto board = GamePlayController::Instance();
  // With no queue on the board there is nothing to tap, so the step is passed over before the hint
  // is touched.
  if (!board || !board->goInQueue) return EndStep(*this);
  TutorialRoot::SuspendHint(node(), true);
  count = 0;
}

void QueueItemTutorial::OnClickQueueItem() {
  ++count;
  TapQueueButton(node());
  // Tap 1 only forwards to the queue; tap 2 makes count equal kTapsToEnd and ends the step. The
  // equality keeps tap 3 from ending it again.
  if (count == kTapsToEnd) EndStep(*this);
}

// The single-tap form: it ends the step at once and leaves count alone.
void QueueItemTutorial::OnClickQueueItem2() {
  TapQueueButton(node());
  EndStep(*this);
}

// ---- Orders.

void ShowOrderInfoController::Start() { TutorialRoot::SuspendHint(node(), true); }

void ShowOrderInfoController::OnShowOrderClick() {
  // Goes through the Button of the card's first required item, so whatever is attached to that
  // button runs as for a real tap. The step is not ended here.
  if (NewTaskUIItemController* card = FirstOrderCard(); card && !card->TaskRequireItems.empty()) {
    if (const auto& cell = card->TaskRequireItems.front()) {
      if (auto* button = cell->node().Get<Button>()) button->Click();
    }
  }
  TutorialRoot::SuspendHint(node(), false);
  LogFunnel("13_taporder_level2");
}

void InstructionServeTutorial::OnBtnGoClick() {
  if (NewTaskUIItemController* card = FirstOrderCard()) card->OnBtnFinishClick();
}

// ---- The item bar.

void ItemInformationTutorial::OnClickOpenChest() {
  if (auto* bar = ItemBar()) bar->OnBtnBtnOpenChestClick();
}

void ItemInformationTutorial::OnClickBreakBubble() {
  // Recorded under this class's own id, and before the unlock is forwarded.
  Data().AddDoneTutorial(kBreakBubbleId);
  if (auto* bar = ItemBar()) bar->OnBtnUnlockClick();
}

void RechargeTutorial::OnClickBtnRecharge() {
  // One bar method serves both recharge and speed-up; the bar decides which applies.
  if (auto* bar = ItemBar()) bar->OnClickBtnRechargeOrBtnSpeedUp();
  EndStep(*this);
}

void RechargeTutorial::OnClickBtnRechargeGem() {
  if (auto popup = BuyEnergyController::Instance()) popup->OnBtngemClick();
  EndStep(*this);
}

// ---- The board screen and the top bar.

void MergeGamePlayTutorial::OnClickTaskBtn() {
  if (GamePlayState* state = GamePlayState::Current()) state->OnClickTaskBtn();
}

void MergeGamePlayTutorial::OnClickInventoryBtn() {
  if (auto* panel = InventoryPanel()) panel->OnShow();
}

void InstructionFinishLevelTutorial::OnBtnFinishLevelClick() { PressLevelButton(); }
void InstructionFinishLevelTutorial::OnBtnFinishLevel2Click() { PressLevelUp(); }
void PanelLevelTutorial::OnBtnLevelUpClick() { PressLevelUp(); }
void TopBarTutorial::OnClickLevelBtn() { PressLevelButton(); }

// ---- The restaurant.

void SetTargetCamera::Start() {
  if (auto camera = CameraFurnitureFocus::Instance()) camera->FocusPosition(targetPos);
}

void InstructionTaskTutorial::Start() {
  if (auto camera = CameraFurnitureFocus::Instance()) camera->FocusPosition(targetPos);
}

void InstructionTaskTutorial::OnClickTaskBtn() {
  PressLevelButton();
  LogFunnel("2_click_renovate");
}

void SetCharacterTargetTutorial::Start() {
  if (auto character = CharacterAI::Instance()) character->Focus(characterTarget);
}

void ShowRes2Tutorial::Start() {
  if (auto character = CharacterAI::Instance()) character->OnDisplayCharacterOnTaskPos();
}

void FocusFurnitureTutorial::Start() {
  // Uses the same message as a skin change, with kFocusOnly in place of a skin number;
  // DecorationSkinTutorial sends a real one.
  Broadcast(Msg::OnChangeFurnitureSkin, SkinChange{funitureId, SkinChange::kFocusOnly, false, false});
}

void DecorationSkinTutorial::OnClickSkin() {
  Broadcast(Msg::OnChangeFurnitureSkin, SkinChange{furnitureId, skin, false, false});
}

void RenovateBtnTutorial::OnClickRenovate() {
  const auto world = RestaurantWorld::Instance();
  if (DecorationItem* item = world ? world->FindFurniture(furnitureId) : nullptr) item->OnClickRenovateBtn();
}

void MainMenuTutorial::Start() {
  // The button follows the task record both ways: shown once the task is done, hidden before. It
  // is read once, at Start.
  if (auto home = MainMenuState::Instance(); home && home->decorationBtn)
    home->decorationBtn->SetActive(Data().IsDoneTask("0_2_1"));
}

void MainMenuTutorial::OnClickPlayBtn() {
  // The component serves several steps, and only step 2 is reported to the funnel; the start
  // button is pressed for all of them.
  if (TutorialStep == 2) LogFunnel("7_backmerge_level2");
  if (auto home = MainMenuState::Instance()) home->OnClickStartBtn();
}

void MainMenuTutorial::OnClickDecorationBtn() {
  if (auto home = MainMenuState::Instance()) home->OnClickDecorationBtn();
}

void TaskPanelTutorial::OnClickFinishTask() {
  auto* list = InScene<TaskPanelController>();
  // Both the list and the row may be absent: the row is looked up by taskId only if the panel is
  // in the scene.
  if (TaskItemController* row = list ? list->GetTaskItemController(taskId) : nullptr) row->OnBtnFinishClick();
}

void TaskPanelTutorial::OnTaskDetailClickFinish() {
  if (auto* detail = InScene<TaskDetailPanel>()) detail->OnClickClaim();
}

void TaskPanelTutorial::OnClickCloseTaskPanel() {
  if (auto* list = InScene<TaskPanelController>()) list->OnHide();
}

// ---- The shop.

void ShopTutorial::OnClickBtnShop() {
  if (auto topBar = TopBarController::Instance()) topBar->OnClickOpenShop("");
}

void ShopTutorial::OnClickFreeSupply() {
  for (DailyOfferElement* row : FindObjects<DailyOfferElement>()) {
    // Returns after the first matching row, so one tap claims one offer at most.
    if (row->adsName == "Get_Free") return row->OnClickFreeBtn();
  }
}

void ShopTutorial::OnTabClick() {
  // The shop's tabs only scroll its list, which the tutorial leaves where it is.
}

}  // namespace mg
