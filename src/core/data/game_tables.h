// The game's tables, parsed and indexed. Those that the save needs are read by Prepare and the others at
// their first use; all are then kept for the run. A bad remote table gives way to the shipped one.
#pragma once

#include <string>
#include <vector>

#include "core/data/indexed_table.h"
#include "core/records/game_data.h"
#include "core/records/item_data_base.h"

namespace mg {

class GameTables {
 public:
  void Prepare();

  IndexedTable<std::string, GameTask> ListGameTasks;
  IndexedTable<int, MilestonesData> MilestonesDatas;
  mg::DoubleBubbleConfig DoubleBubbleConfig;
  std::vector<std::string> DiscoveryList;
  IndexedTable<int, DiscoveryReward> DiscoveryRewards;

  const IndexedTable<std::string, ItemDataBase>& ItemDataBases();
  const IndexedTable<int, PlayerLevelData>& PlayerLevelDatas();
  const IndexedTable<int, KeyValueMaxLevel>& ListInfoMaxLevel();
  const IndexedTable<std::string, ItemType8Config>& ItemType8Configs();

  // What a new game starts with, read afresh at each call.
  static ItemList FirstBoard(int board);
  static std::vector<InitItemIDs> FirstDrops();
  static std::vector<Collectible> FirstCurrencies();

 private:
  IndexedTable<std::string, ItemDataBase> items_;
  IndexedTable<int, PlayerLevelData> levels_;
  IndexedTable<int, KeyValueMaxLevel> chains_;
  IndexedTable<std::string, ItemType8Config> recipes_;
};

}  // namespace mg
