// One item on a board, in the inventory or in the queue, with the rules for its stock and its drops.
// An item has identity: the save and the board share it through an ItemPtr.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/key_value.h"
#include "core/records/point.h"

namespace mg {

struct ItemDataBase;

enum class ITEM_STATUS {
  NONE = 0,
  DOUBLE_BUBBLE = 1,
  COBWEBBED = 2,
  SEAL_CARTON = 3,   // a merge beside it leaves it cobwebbed
  SEAL_TO_NONE = 4,  // a merge beside it frees it
};

// Values of IngameItemData::UnlockStart, for chests and ovens.
namespace unlock_state {
constexpr int kIdle = 0;
constexpr int kRunning = 1;
constexpr int kReady = 2;
}  // namespace unlock_state

struct IngameItemData {
  std::string ID;
  mg::Point Point;
  std::string InstanceID;
  mg::ITEM_STATUS ITEM_STATUS = mg::ITEM_STATUS::NONE;

  std::vector<KeyValue> DropItemPoint;  // pity counters
  int Stack = 0;
  int CurrentItemCandrop = 0;
  double DropItemTimeStamp = 0;

  std::vector<KeyValue> SubTypeDropPoint;
  int StackSubType = 0;
  double SubTypeDropTimeStamp = 0;
  int CurrentSubTypeItemCandrop = 0;

  double BubbleTimeStamp = 0;
  double InInventoryTimeStamp = 0;
  int UnlockStart = unlock_state::kIdle;
  std::vector<std::string> Type8SlotIDs;

  IngameItemData();
  IngameItemData(std::string id, mg::Point point);

  bool CanMove() const;
  bool CanMerge() const;
  bool CanTap() const;

  // Refill the tap stock and the producer stock by the recharge periods that have passed at `now`.
  void SetCurrentItemCandrop(const ItemDataBase& row, double now);
  void SetCurrentSubTypeItemCandrop(const ItemDataBase& row, double now);

  // Roll the next drop and move the pity counters on. A producer's roll may choose nothing, which is "".
  std::string GetItemCanDropID(const ItemDataBase& row);
  std::string GetItemSubTypeCanDropID(const ItemDataBase& row);

  RECORD(ID, Point, InstanceID, ITEM_STATUS, DropItemPoint, Stack, CurrentItemCandrop, DropItemTimeStamp,
         SubTypeDropPoint, StackSubType, SubTypeDropTimeStamp, CurrentSubTypeItemCandrop, BubbleTimeStamp,
         InInventoryTimeStamp, UnlockStart, Type8SlotIDs)
};

using ItemPtr = std::shared_ptr<IngameItemData>;
using ItemList = std::vector<ItemPtr>;

ItemPtr NewItem(std::string id, Point point = {}, ITEM_STATUS status = ITEM_STATUS::NONE);

}  // namespace mg
