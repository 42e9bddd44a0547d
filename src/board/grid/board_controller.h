// The merge board: its 63 cells, the items on them and the merge hint. It works in place on the lists of the
// save, so every change on the board is a change of the save record. Searches answer null when they find
// nothing.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "board/grid/holder.h"
#include "board/item/item.h"
#include "core/pool/smart_pool.h"
#include "core/records/table_rows.h"

namespace mg {

class BoardController : public Component {
 public:
  static constexpr int MaxX = Point::kMaxX;
  static constexpr int MaxY = Point::kMaxY;
  // In ticks of the game clock.
  static constexpr int CHECK_CAN_MERGE_TIME = 5;
  static constexpr int CHECK_CAN_SAVE_DATA_TIME = 10;

  // The save's own lists.
  ItemList* IIDOnBoard = nullptr;
  ItemList* ListItemInQueue = nullptr;
  ItemList* IIDInInventory = nullptr;
  std::vector<KeyValue>* CurrentUnlockItemLevel = nullptr;
  std::vector<InitItemIDs>* ListInitItemIDs = nullptr;

  int CheckCanMergeTime = CHECK_CAN_SAVE_DATA_TIME;
  int CheckCanSaveDataTime = CHECK_CAN_SAVE_DATA_TIME;
  std::vector<Ref<IHolder>> ItemHolders;
  std::vector<Ref<IItem>> ItemControllers;  // in order of placement
  std::vector<Ref<IItem>> ItemDoCanMergeAnimation;
  Ref<Node> itemHoldersContain;
  PoolTemplate pfIem;
  bool isInit = false;  // built from the save in this visit
  Ref<IItem> icCanMerge1, icCanMerge2;
  Ref<IItem> CurrentMoveItem;
  Ref<IItem> CurrentSelectedItem;

  // ---- Records.
  void InitInGameData(ItemList& onBoard, ItemList& inQueue, ItemList& inInventory,
                      std::vector<KeyValue>& unlockedLevels, std::vector<InitItemIDs>& firstDrops);
  void AddIngameItemData(ItemPtr iid);
  void RemoveIngameItemData(ItemPtr iid);
  int GetCurrentUnlockItemLevel(int chain) const;

  // ---- Cells.
  IHolder* GetItemHolder(Point point) const;
  std::vector<IHolder*> GetItemHoldersContainItem(const std::string& ItemID) const;
  // The four at the sides, and all eight.
  std::vector<IHolder*> GetNeighbor10Point(Point point) const;
  std::vector<IHolder*> GetNeighborsPoint(Point point) const;
  // These go by the records, so the cell of a lifted item is still taken.
  bool IsFree(Point point) const;
  IHolder* GetRandomEmptyItemHolder();
  IHolder* GetEmptyItemHolderNearest(Point p);
  void ResetIndexDefault();

  // ---- Items.
  IItem* GetItemController(const std::string& instanceID) const;
  IItem* GetItemControllerByItemID(const std::string& ItemID, ITEM_STATUS status) const;
  void RemoveItemController(IItem* item);
  int CountBubbleItem() const;
  // The item flies in from `position` on the stage.
  virtual IItem* SpawnItemController(ItemPtr iid, IHolder& ih, Vec2 position);
  void SpawnItemController(const std::string& ID, IHolder& ih, Vec2 position, ITEM_STATUS itemStatus);
  void DestroyItem(ItemPtr iid);
  // An order takes an item with these two, in this order.
  void MoveItemSevice(ItemPtr iid, Node& target);
  void DestroyItemWhenSevice(ItemPtr iid);
  void CheckItemOnBoardTask();
  // Lets the producers fill whatever room there is, a moment from now.
  void CheckSubTypeDrop();
  void OnDeselectCurrentItem();
  void OnUseItemSpeedUp(int sec);

  // Whether drags are followed. Switched off, it comes back on by itself after half a second.
  bool GlobalMove() const { return globalMove_; }
  void SetGlobalMove(bool value);

  // ---- The merge hint (board_controller_hint.cpp).
  virtual void CheckCanMerge();
  // False when the item is nodding already.
  bool AddItemDoCanMergeAnimation(IItem* it);
  void KillCanMergeAnimation();
  void HardKillCanMerge();
  // These two do nothing unless `ic` is one of the hinted pair.
  void CheckKillCanMergeAnimation(IItem* ic);
  void ReSetCanMerge(IItem* ic);
  void CheckItemDoCanMergeAnimation();

  // ---- The screen around the board.
  virtual void OnShowInfo(ItemPtr /*iid*/) {}
  virtual void OnReShowInfo(ItemPtr /*iid*/) {}
  virtual void ShowLisItemByItemTypeID(const std::string& /*ITemID*/) {}
  virtual bool IsInGamePlay() const { return true; }

 protected:
  // Makes the object for a record that is in the board's list.
  IItem& PlaceItem(ItemPtr iid, IHolder& cell);
  // A copy, as items come and go during a loop over it.
  std::vector<IItem*> LiveItems() const;

 private:
  std::vector<IHolder*> CellsAround(Point centre, std::span<const Point> offsets) const;
  void ListFreeCells();
  bool RecordLevelReached(const IngameItemData& item);
  void CountAddition();
  void TakeOffBoard(const IngameItemData& record, void (IItem::*remove)());
  bool IsHinted(const IItem* item) const;

  std::vector<int> IndexDefault;  // the free cells, during a search
  int countSave = 0;
  bool globalMove_ = true;
};

}  // namespace mg
