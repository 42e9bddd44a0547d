/*
 * The board is kept twice: as records in the save's list and as live item objects. Spawning writes
 * the record first and then sets up the object, while the search for a free cell reads the records
 * alone. Removal starts at the live object, found by its instance id, and is announced afterwards.
 * Additions are counted, and every few of them lead to a save at the end of the frame.
 */
#include "board/grid/board_controller.h"

#include <numeric>

#include "board/grid/ring_walk.h"
#include "core/bus/message_manager.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/helpers/lists.h"
#include "core/pool/smart_pool.h"
#include "engine/host/random.h"

namespace mg {
namespace {

constexpr int kAdditionsPerSave = 6;
constexpr float kSpawnSlideSeconds = 0.2f;
constexpr float kProducerDelay = 0.05f;
constexpr float kDragPauseSeconds = 0.5f;

constexpr Point kSides[] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
constexpr Point kAllAround[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

}  // namespace

void BoardController::InitInGameData(ItemList& onBoard, ItemList& inQueue, ItemList& inInventory,
                                     std::vector<KeyValue>& unlockedLevels,
                                     std::vector<InitItemIDs>& firstDrops) {
  // After the build the lists are fixed, since the live items belong to the records in them. Only
  // pointers are kept, so the lists must outlive the board.
  if (isInit) return;
  IIDOnBoard = &onBoard;
  ListItemInQueue = &inQueue;
  IIDInInventory = &inInventory;
  CurrentUnlockItemLevel = &unlockedLevels;
  ListInitItemIDs = &firstDrops;
}

void BoardController::AddIngameItemData(ItemPtr iid) {
  // A record that is already listed changes nothing and is not counted.
  if (!AddOnce(*IIDOnBoard, iid)) return;
  // An item with a status counts towards the save but does not record its level, because the
  // second test is then skipped. A plain item counts only when it opens its chain.
  if (iid->ITEM_STATUS != ITEM_STATUS::NONE || RecordLevelReached(*iid)) CountAddition();
}

// True when the item is the first of its chain. It runs in the middle of a merge, with one item's record
// already gone, so it throws on nothing: an entry that does not read counts for no chain.
bool BoardController::RecordLevelReached(const IngameItemData& item) {
  const ItemDataBase* row = Data().GetItemDataBase(item.ID);
  if (!row) return false;
  const auto chain = std::ranges::find_if(*CurrentUnlockItemLevel, [&](const KeyValue& entry) {
    return TryParseInt(entry.Key) == row->ItemTypeID;
  });
  if (chain == CurrentUnlockItemLevel->end()) {
    CurrentUnlockItemLevel->push_back({std::to_string(row->ItemTypeID), std::to_string(row->ItemLevel)});
    return true;
  }
  // The stored level only rises: with 3 stored, an item of level 5 makes it 5 and one of level 2
  // leaves it. A value that does not read is taken as 0.
  if (TryParseInt(chain->Value).value_or(0) < row->ItemLevel) chain->SetValue(row->ItemLevel);
  return false;
}

void BoardController::CountAddition() {
  // The sixth addition brings the counter to 6, which passes this test, saves and starts again
  // from 0.
  if (++countSave < kAdditionsPerSave) return;
  countSave = 0;
  // The addition may be one half of a merge, so the save waits until the board is whole again.
  AfterEvenIfHidden(EndOfFrame(), [] { Data().SaveData(false); });
}

void BoardController::RemoveIngameItemData(ItemPtr iid) { RemoveFirst(*IIDOnBoard, iid); }

int BoardController::GetCurrentUnlockItemLevel(int chain) const {
  return Data().GetCurrentUnlockItemLevel(chain);
}

// Null for a point without a cell; CellsAround relies on this at the edges.
IHolder* BoardController::GetItemHolder(Point point) const {
  for (IHolder* cell : ItemHolders) {
    if (cell->GetPoint() == point) return cell;
  }
  return nullptr;
}

std::vector<IHolder*> BoardController::GetItemHoldersContainItem(const std::string& ItemID) const {
  std::vector<IHolder*> cells;
  for (IHolder* cell : ItemHolders) {
    if (const ItemPtr item = cell->GetChildIngameItemData(); item && item->ID == ItemID)
      cells.push_back(cell);
  }
  return cells;
}

std::vector<IHolder*> BoardController::GetNeighbor10Point(Point point) const {
  return CellsAround(point, kSides);
}

std::vector<IHolder*> BoardController::GetNeighborsPoint(Point point) const {
  return CellsAround(point, kAllAround);
}

std::vector<IHolder*> BoardController::CellsAround(Point centre, std::span<const Point> offsets) const {
  std::vector<IHolder*> cells;
  for (const Point offset : offsets) {
    // Points beyond the grid have no holder and drop out, so a cell at the edge gets a shorter
    // list.
    if (IHolder* cell = GetItemHolder({centre.X + offset.X, centre.Y + offset.Y})) cells.push_back(cell);
  }
  return cells;
}

// Goes by the records, so a cell counts as taken as soon as a record names it, even before its
// object exists.
bool BoardController::IsFree(Point point) const {
  return std::ranges::none_of(*IIDOnBoard, [=](const ItemPtr& item) { return item->Point == point; });
}

void BoardController::ResetIndexDefault() {
  IndexDefault.resize(Point::kCellCount);
  std::iota(IndexDefault.begin(), IndexDefault.end(), 0);
}

// IndexDefault is a working list: it is refilled with every cell index and then loses the taken
// ones, so nothing in it lasts from one search to the next.
void BoardController::ListFreeCells() {
  ResetIndexDefault();
  std::erase_if(IndexDefault, [this](int index) { return !IsFree(Point(index)); });
}

IHolder* BoardController::GetRandomEmptyItemHolder() {
  ListFreeCells();
  // Null on a full board, which callers also use as the test for one.
  return IndexDefault.empty() ? nullptr : GetItemHolder(Point(Random::Pick(IndexDefault)));
}

IHolder* BoardController::GetEmptyItemHolderNearest(Point p) {
  ListFreeCells();
  const std::optional<Point> nearest = NearestFreePoint(p, IndexDefault);
  // When no nearest point is found, any free cell will do; on a full board this is null as well.
  return nearest ? GetItemHolder(*nearest) : GetRandomEmptyItemHolder();
}

// A copy, so that a loop over it survives items joining or leaving ItemControllers. The pointers
// in it are not owned.
std::vector<IItem*> BoardController::LiveItems() const {
  return {ItemControllers.begin(), ItemControllers.end()};
}

IItem* BoardController::GetItemController(const std::string& instanceID) const {
  for (IItem* item : ItemControllers) {
    if (item->GetIngameItemData()->InstanceID == instanceID) return item;
  }
  return nullptr;
}

IItem* BoardController::GetItemControllerByItemID(const std::string& ItemID, ITEM_STATUS status) const {
  for (IItem* item : ItemControllers) {
    const ItemPtr record = item->GetIngameItemData();
    if (record->ID == ItemID && record->ITEM_STATUS == status) return item;
  }
  return nullptr;
}

// The object is about to be reused, so nothing may go on pointing at it.
void BoardController::RemoveItemController(IItem* item) {
  // Only the object is forgotten here; the record has its own removal in RemoveIngameItemData.
  RemoveFirst(ItemControllers, item);
  RemoveFirst(ItemDoCanMergeAnimation, item);
  if (CurrentSelectedItem == item) CurrentSelectedItem = nullptr;
  if (CurrentMoveItem == item) CurrentMoveItem = nullptr;
}

int BoardController::CountBubbleItem() const {
  return static_cast<int>(std::ranges::count_if(ItemControllers, [](const IItem* item) {
    return item->GetIngameItemData()->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE;
  }));
}

IItem& BoardController::PlaceItem(ItemPtr iid, IHolder& cell) {
  IItem& item = *SmartPool::Instance()->Spawn(pfIem, cell.node()).Get<IItem>();
  // Listed first, since a source that is used up removes itself while it is set up.
  ItemControllers.push_back(item);
  item.SetUpData(std::move(iid));
  return item;
}

IItem* BoardController::SpawnItemController(ItemPtr iid, IHolder& ih, Vec2 position) {
  // The point is set before the record is listed, because IsFree reads it from there.
  iid->Point = ih.GetPoint();
  AddIngameItemData(iid);
  IItem& item = PlaceItem(iid, ih);
  // An item that used itself up during its set-up is no longer in the cell and must not be
  // animated.
  if (ih.GetIItem() == &item) {
    // The item is already a child of its cell; it is put at the given place and slides from there
    // to the centre.
    item.node().SetWorldPosition(position);
    item.DOSpawnAnimation();
    item.DoMoveToCenter(iid->ITEM_STATUS == ITEM_STATUS::NONE, kSpawnSlideSeconds);
  }
  return &item;
}

void BoardController::SpawnItemController(const std::string& ID, IHolder& ih, Vec2 position,
                                          ITEM_STATUS itemStatus) {
  // An empty id spawns nothing, so the empty answer of a finished script can be passed on.
  if (!ID.empty()) SpawnItemController(NewItem(ID, ih.GetPoint(), itemStatus), ih, position);
}

void BoardController::DestroyItem(ItemPtr iid) { TakeOffBoard(*iid, &IItem::OnRemove); }

void BoardController::MoveItemSevice(ItemPtr iid, Node& target) {
  IItem* item = GetItemController(iid->InstanceID);
  if (!item) return;
  item->MoveServe(target);
  Broadcast(Msg::OnItemOnBoardChange);
}

void BoardController::DestroyItemWhenSevice(ItemPtr iid) { TakeOffBoard(*iid, &IItem::OnRemoveWhenSevice); }

// The common path of both removals; the member pointer picks how the item leaves. A record without
// a live item is skipped without a broadcast, and listeners hear of a removal only after the
// handler has run.
void BoardController::TakeOffBoard(const IngameItemData& record, void (IItem::*remove)()) {
  IItem* item = GetItemController(record.InstanceID);
  if (!item) return;
  (item->*remove)();
  Broadcast(Msg::OnItemOnBoardChange);
}

void BoardController::CheckItemOnBoardTask() {
  for (IItem* item : ItemControllers) item->CheckTaskComplete();
}

void BoardController::CheckSubTypeDrop() {
  After(Seconds(kProducerDelay), [this] {
    // The list is taken when the delay is over, so items that arrived in the meantime are
    // included. It is a copy because a check may change the board.
    for (IItem* item : LiveItems()) item->CheckSubTypeDrop();
  });
}

void BoardController::OnDeselectCurrentItem() {
  if (CurrentSelectedItem) CurrentSelectedItem->OnDeselectItem();
}

void BoardController::OnUseItemSpeedUp(int sec) { GlobalTimer::Instance()->OnAddTime(sec); }

void BoardController::SetGlobalMove(bool value) {
  globalMove_ = value;
  // False is a pause and not a lasting state: after half a second of real time the value returns
  // to true by itself.
  if (!value) AfterEvenIfHidden(RealSeconds(kDragPauseSeconds), [this] { globalMove_ = true; });
}

}  // namespace mg
