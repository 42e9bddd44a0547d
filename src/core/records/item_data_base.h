// A row of the item table "Item_Data": what every item of one id has in common.
#pragma once

#include <string>
#include <vector>

#include "core/records/item_id.h"
#include "core/records/key_value.h"

namespace mg {

struct DoubleBubbleConfig;

// A BoardConfig that matches both boards.
constexpr int kAnyBoard = -1;

struct ItemDataBase {
  std::string ID;
  int ItemType = 0;  // see item_kind
  int ItemLevel = 0;
  int ItemTypeID = 0;  // the merge chain
  int Rarity = 0;
  int Cost = 0;
  std::string MergeID;  // "" or "0" at the top of a chain
  std::string IconID;
  int SellPrice = 0;

  // What the item produces by itself.
  int SubType = 0;
  std::vector<KeyValue> SubTypeDrop;       // item id, weight in percent
  std::vector<KeyValue> SubTypeDropPoint;  // item id, pity count
  int MaxStackSubType = 0;
  int DropPerStackSubType = 0;
  int SubTypeRecharge = 0;

  // What it drops when tapped.
  std::vector<KeyValue> DropItem;       // item id, weight in percent
  std::vector<KeyValue> DropItemPoint;  // item id, pity count
  int NumberDropPerStack = 0;
  int MaxStack = 0;
  int StackRecharge = 0;
  int SpeedUpCost = 0;
  std::string DropItemLastID;  // what it becomes when used up; empty: it stays

  int BoardConfig = 0;

  bool CanDropItem() const;
  bool IsProducer() const { return SubType == 1; }
  bool IsTopOfChain() const { return MergeID.empty() || MergeID == "0"; }
  int MaxItemCanDrop() const { return NumberDropPerStack * MaxStack; }
  int MaxSubTypeCanDrop() const { return DropPerStackSubType * MaxStackSubType; }
  // The chance that merging into this item gives a bubble, before the orders have their say: they add to
  // the chance of a plain item, and a source bubbles only while an order asks for it.
  int GetDropDoubleBubblePercent(const DoubleBubbleConfig& config) const;

  RECORD(ID, ItemType, ItemLevel, ItemTypeID, Rarity, Cost, MergeID, IconID, SellPrice, SubType, SubTypeDrop,
         SubTypeDropPoint, MaxStackSubType, DropPerStackSubType, SubTypeRecharge, DropItem, DropItemPoint,
         NumberDropPerStack, MaxStack, StackRecharge, SpeedUpCost, DropItemLastID, BoardConfig)
};

}  // namespace mg
