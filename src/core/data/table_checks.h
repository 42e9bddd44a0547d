// What the game needs of a table's rows before it will play by a remote copy of that table. Beyond rows it
// can read, that is bounds on what it counts out, pays or repeats, and items that this installation has:
// an item of a remote table that the shipped item table lacks has no art, no texts and no place in the
// rules, and a remote item table that drops one leaves the code and the saves naming an item that is gone.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/records/game_data.h"
#include "core/records/item_data_base.h"

namespace mg {

struct PlayerClassifyData;
struct ShopItemConfig;

// Rows of a table, and entries of any list of a row.
inline constexpr int kMostRows = 10000;
inline constexpr int kMostEntries = 100;
// Units of one item in a reward, an order or a drop table: each may become an item in the save.
inline constexpr int kMostOfOneItem = 1000;
// Coins, gems or energy in one reward, and a price.
inline constexpr int kMostOfACurrency = 1000000;
// Any other number of a row: a level, a count of seconds, a kind.
inline constexpr int kMostNumber = 1000000;

// The ids of the shipped item table, and those of its task table: the saves and the level table name them.
class InstalledItems {
 public:
  InstalledItems();
  bool Has(std::string_view id) const { return ids_.contains(std::string(id)); }
  bool HasTask(std::string_view id) const { return tasks_.contains(std::string(id)); }
  const std::unordered_set<std::string>& Ids() const { return ids_; }
  const std::unordered_set<std::string>& Tasks() const { return tasks_; }

 private:
  std::unordered_set<std::string> ids_;
  std::unordered_set<std::string> tasks_;
};

bool IsUsable(const std::string& itemId, const InstalledItems& items);
bool IsUsable(const GameTask& row, const InstalledItems& items);
bool IsUsable(const DailyGameTask& row, const InstalledItems& items);
bool IsUsable(const ItemDataBase& row, const InstalledItems& items);
bool IsUsable(const PlayerLevelData& row, const InstalledItems& items);
bool IsUsable(const MilestonesData& row, const InstalledItems& items);
bool IsUsable(const DiscoveryReward& row, const InstalledItems& items);
bool IsUsable(const KeyValueMaxLevel& row, const InstalledItems& items);
bool IsUsable(const ItemType8Config& row, const InstalledItems& items);
bool IsUsable(const InitItemIDs& row, const InstalledItems& items);
bool IsUsable(const ItemPtr& boardItem, const InstalledItems& items);
bool IsUsable(const ShopItemConfig& row, const InstalledItems& items);
bool IsUsable(const DoubleBubbleConfig& config);
// Thresholds for the player's classes, and the ad placements of each class.
bool IsUsable(const PlayerClassifyData& table);

// For a table that may be empty.
template <class Row>
bool RowsUsable(const std::vector<Row>& rows) {
  const InstalledItems items;
  return std::ssize(rows) <= kMostRows &&
         std::ranges::all_of(rows, [&items](const Row& row) { return IsUsable(row, items); });
}

template <class Row>
bool HasUsableRows(const std::vector<Row>& rows) {
  return !rows.empty() && RowsUsable(rows);
}

// An item table that keeps a row for every item of the installation, and a task table for every task.
bool IsUsableItemTable(const std::vector<ItemDataBase>& rows);
bool IsUsableTaskTable(const std::vector<GameTask>& rows);
// A level table that keeps every level of the shipped one, from level 1: a player may be at any of them. A
// level with no tasks, or with a task that an earlier level lists, would be passed as soon as it is reached.
bool IsUsableLevelTable(const std::vector<PlayerLevelData>& rows);
// A first board: one item to a cell.
bool IsUsableBoard(const ItemList& items);

}  // namespace mg
