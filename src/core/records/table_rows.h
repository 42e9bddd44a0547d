// The rows of the game's tables, with fields named as the tables' columns. The item table's row has rules
// of its own and lives in item_data_base.h.
#pragma once

#include <string>
#include <vector>

#include "core/records/key_value.h"

namespace mg {

// "Info_Max_Level": Key is a merge chain and Value lists its item ids, separated by commas.
struct KeyValueMaxLevel : KeyValue {
  std::string Source;  // the generators that drop the chain, separated by commas
  int LevelThreshold = 0;

  RECORD(Key, Value, Source, LevelThreshold)
};

// "task_data": a main order.
struct GameTask {
  // Keys of UnlockRequirements.
  static constexpr char kRequiresTask[] = "1";
  static constexpr char kRequiresLevel[] = "2";

  std::string TaskID;
  int TaskType = 0;
  std::vector<KeyValue> UnlockRequirements;
  std::vector<KeyValue> CompleteCondition;  // item id, how many
  std::string FunitureID;                   // restaurant_furniture or restaurant_furniture_skin
  RewardList Rewards;
  int BoardConfig = 0;

  bool HasUnlockRequirements() const { return TaskType == 4 || TaskType == 5; }
  bool AsksFor(std::string_view itemId) const { return FindKey(CompleteCondition, itemId) != nullptr; }

  RECORD(TaskID, TaskType, UnlockRequirements, CompleteCondition, FunitureID, Rewards, BoardConfig)
};

// "DailyTask": a timed order.
struct DailyGameTask {
  mg::GameTask GameTask;
  int ItemType = 0;  // the group; the player holds one order of each
  int LevelUnlock = 0;
  int SetNo = 0;  // the step within the group
  int TimeLimit = 0;

  RECORD(GameTask, ItemType, LevelUnlock, SetNo, TimeLimit)
};

// "First_Drops_Data": what a generator drops before its rolls begin.
struct InitItemIDs {
  std::string ItemIDRoots;
  std::vector<std::string> DropIDs;

  RECORD(ItemIDRoots, DropIDs)
};

// "Level_Data".
struct PlayerLevelData {
  int Level = 0;
  int Exp = 0;
  RewardList Rewards;
  std::vector<std::string> TaskRequire;
  std::string FunitureID;
  std::string StoryID;
  std::string IconID;

  RECORD(Level, Exp, Rewards, TaskRequire, FunitureID, StoryID, IconID)
};

// "Milestones_Data".
struct MilestonesData {
  int ID = 0;  // matched with GameData::Day
  int Exp = 0;
  RewardList Rewards;
  std::vector<int> LevelRequire;
  std::string IconID;

  RECORD(ID, Exp, Rewards, LevelRequire, IconID)
};

// "Double_Bubble_Config": the tuning of bubbles and bonus drops. The number lists go by item kind, from 1.
struct DoubleBubbleConfig {
  int UnlockLevelID = 0;
  std::vector<std::string> NoneDropBubble;
  std::vector<int> BasePercent;
  std::vector<int> PerLevel;
  std::vector<int> Max;
  int Change209_4_1_Percent = 0;
  int LuckyGiftPercent = 0;
  int MainTaskRequiredPercent = 0;
  int MainTaskRequiredItemTypeIDPercent = 0;
  std::vector<int> GemBonus;
  std::vector<int> GemBonusMax;
  int MaxDoubleBubble = 0;
  std::vector<KeyValue> LinkedItemTypeID;  // the key is a chain linked to the chain in the value
  std::vector<int> ItemPackMilestone;

  RECORD(UnlockLevelID, NoneDropBubble, BasePercent, PerLevel, Max, Change209_4_1_Percent, LuckyGiftPercent,
         MainTaskRequiredPercent, MainTaskRequiredItemTypeIDPercent, GemBonus, GemBonusMax, MaxDoubleBubble,
         LinkedItemTypeID, ItemPackMilestone)
};

// "DiscoveryRewards".
struct DiscoveryReward {
  int Level = 0;
  RewardList Rewards;

  RECORD(Level, Rewards)
};

struct ItemType8Receipt {
  std::string Target;
  std::vector<std::string> Source;  // the ingredient of each slot
  std::string Final;

  RECORD(Target, Source, Final)
};

// "Item_Type_8_Data": what a recipe container accepts and makes.
struct ItemType8Config {
  std::string ItemID;
  std::vector<std::string> Slot1;
  std::string Slot1Icon;
  std::vector<ItemType8Receipt> Receipts;

  int GetSlotCount() const { return static_cast<int>(Slot1.size()); }

  RECORD(ItemID, Slot1, Slot1Icon, Receipts)
};

// "test_ids": the devices whose play is left out of some reports.
struct TestIdCollection {
  std::vector<std::string> ids;

  RECORD(ids)
};

}  // namespace mg
