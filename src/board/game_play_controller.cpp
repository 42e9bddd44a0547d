/*
 * Builds the board from the save once and then keeps it going from a timer tick. Awake collects
 * the cells and binds the save's lists, which InitGameBoard needs for placing the saved items.
 * Items that find no cell move to the queue, so the queue button is set up after them. Later
 * spawns pass through the override here, which adds tutorials and a broadcast to what the base
 * class does.
 */
#include "board/game_play_controller.h"

#include "board/info_bar/info_detail_controller.h"
#include "board/inventory/item_in_queue_controller.h"
#include "board/item/item_controller.h"
#include "board/item/item_rules.h"
#include "board/play_history.h"
#include "core/bus/message_manager.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/helpers/tool_helper.h"
#include "core/resource_helper.h"
#include "meta/orders/new_task_ui_controller.h"
#include "ui/hud/ui_controller.h"

namespace mg {
namespace {

constexpr int kSavesPerUpload = 50;
constexpr float kBuildPauseSeconds = 0.1f;

void ReplaceUnknownItems(ItemList& items) {
  // The loop works on references, so a replacement lands in the list itself and not in a copy.
  for (ItemPtr& item : items) item = KnownItemOrCoin(item);
}

}  // namespace

DataController& GamePlayController::DataController() { return Data(); }

// Ready before any neighbour's Start asks for a cell.
void GamePlayController::Awake() {
  ResourceHelper::Instance()->BoardController = this;
  for (IHolder* cell : itemHoldersContain->GetAllInChildren<IHolder>()) ItemHolders.push_back(cell);
  BindSave();
}

void GamePlayController::Start() {
  CheckCanMergeTime = CHECK_CAN_MERGE_TIME;
  ReportPlayHistory();
  GlobalTimer::Instance()->SubcribeITimer(*this);
  ItemController::canAddBubbleLuckyGift = true;
  ItemController::canAddBubble209_4_1 = true;
}

void GamePlayController::OnApplicationFocus(bool focused) {
  if (!focused) return;
  for (IItem* item : ItemControllers) item->DoResetLocalPosition();
}

// The board gets the save's own lists, so placing or removing an item changes the save data
// directly. Once isInit is set, the base class ignores further calls, and a second InitGameBoard
// keeps the lists it has.
void GamePlayController::BindSave() {
  GameData& save = Data().GetGameData();
  InitInGameData(save.Board(Data().CurrentBoard), save.ListItemInQueue, save.IIDInInventory,
                 save.CurrentUnlockItemLevel, save.ListInitItemIDs);
}

Routine GamePlayController::InitGameBoard() {
  BindSave();
  if (BtnInventory) BtnInventory->SetActive(true);
  if (!isInit) {
    ReplaceUnknownItems(*IIDInInventory);
    const ItemList displaced = PlaceSavedItems();
    co_await Seconds(kBuildPauseSeconds);
    for (const ItemPtr& item : displaced) {
      log::Warning("Same Posision: {}", item->Point.ToString());
      // The record leaves the board's list before it joins the queue, or the same item would be in
      // both.
      Data().RemoveIngameItemData(item);
      Data().AddItemInQueue(item, true);
    }
    // Placed after the loop so that the button also takes in the items just queued.
    InitInQueueItem();
    CheckSubTypeDrop();
    isInit = true;
    OnDeselectCurrentItem();
    CurrentSelectedItem = nullptr;
    RerangeIHChildIndex();
    OnShowInfo(nullptr);
  }
  if (NewTaskUIController) NewTaskUIController->SetUpData();
}

// Gives the records that found their cell taken, or have none.
ItemList GamePlayController::PlaceSavedItems() {
  ItemList displaced;
  // The loop runs over a copy, because an item that is used up may remove itself while it is being
  // placed.
  for (const ItemPtr& item : ItemList(*IIDOnBoard)) {
    IHolder* cell = GetItemHolder(item->Point);
    if (cell && cell->IsEmptyHolder()) {
      // A free cell takes the item. A cell that already holds this very record is left alone, and
      // a missing cell or one with another record sends the item to the caller's list.
      PlaceItem(item, *cell);
    } else if (!cell || cell->GetChildIngameItemData() != item) {
      displaced.push_back(item);
    }
  }
  return displaced;
}

void GamePlayController::RerangeIHChildIndex() {
  // Moving each cell to the end in turn leaves the siblings in the order of ItemHolders, which is
  // then also the order of drawing.
  for (IHolder* cell : ItemHolders) cell->node().SetAsLastSibling();
}

// Each call uses up one entry: a script of A, B returns A and leaves B for the next call. An
// unknown root and a finished script both give an empty string.
std::string GamePlayController::GetInitItemID(const std::string& RootID) {
  const auto script = std::ranges::find(*ListInitItemIDs, RootID, &InitItemIDs::ItemIDRoots);
  if (script == ListInitItemIDs->end() || script->DropIDs.empty()) return {};
  std::string next = std::move(script->DropIDs.front());
  script->DropIDs.erase(script->DropIDs.begin());
  return next;
}

void GamePlayController::InitInQueueItem() {
  ReplaceUnknownItems(*ListItemInQueue);
  if (!goInQueue) {
    // The button is created only when something in the queue belongs on this board; otherwise its
    // area is hidden. Once it exists, only the number is refreshed.
    const auto first = std::ranges::find_if(*ListItemInQueue, BelongsOnThisBoard);
    Node& area = *UIController::Instance()->tfInQueue;
    area.SetActive(first != ListItemInQueue->end());
    if (first == ListItemInQueue->end()) return;
    goInQueue = Instantiate(ResourceHelper::Instance()->pfInQueueItem, area);
    goInQueue->Get<ItemInQueueController>()->SetUpData(*first);
  }
  goInQueue->Get<ItemInQueueController>()->UpDateNumber();
}

void GamePlayController::EnableAllChestCanOpen(bool enable) {
  for (IItem* item : ItemControllers) {
    if (item->GetItemDataBase()->ItemType == item_kind::kChest) item->SetEnableCanOpenChest(enable);
  }
}

IItem* GamePlayController::SpawnItemController(ItemPtr iid, IHolder& ih, Vec2 position) {
  // The base class comes first, so that the record is listed and the item placed when the
  // tutorials and the listeners look at the board.
  IItem* item = BoardController::SpawnItemController(iid, ih, position);
  StartTutorialsFor(*iid);
  Broadcast(Msg::OnItemOnBoardChange);
  // A null cell means that the board is full.
  if (Data().Level() <= kLastBeginnerLevel && goInQueue && !GetRandomEmptyItemHolder()) {
    goInQueue->Get<ItemInQueueController>()->SetHandTutOff();
  }
  return item;
}

void GamePlayController::OnShowInfo(ItemPtr iid) {
  UIController::Instance()->InfoDetailController->SetUpData(iid);
}

void GamePlayController::OnReShowInfo(ItemPtr iid) {
  UIController::Instance()->InfoDetailController->ReSetUpData(iid);
}

// What falls due during a drag waits for the first tick after it.
void GamePlayController::OnTick() {
  // The counter goes on falling below zero during a drag, so the check is still due on the first
  // tick without a moving item, and only then is it reset.
  if (--CheckCanMergeTime <= 0 && !CurrentMoveItem) {
    CheckCanMerge();
    CheckCanMergeTime = CHECK_CAN_MERGE_TIME;
  }
  if (--CheckCanSaveDataTime <= 0 && !CurrentMoveItem) SavePeriodically();
  // By the wall clock, as the top bar does: a stamp made by one clock and judged by the other pays again.
  Data().RegenerateEnergy(ToolHelper::ConvertToUnixTimeNow());
  CheckItemDoCanMergeAnimation();
}

void GamePlayController::SavePeriodically() {
  CheckCanSaveDataTime = CHECK_CAN_SAVE_DATA_TIME;
  // The counter runs from 0 to 49 and wraps: the fiftieth save takes it from 49 back to 0 and asks
  // for the upload.
  countPostData = (countPostData + 1) % kSavesPerUpload;
  Data().SaveChanges(/*postData=*/countPostData == 0);
}

}  // namespace mg
