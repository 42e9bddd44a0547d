// What the game needs of a table's rows before it will play by a remote copy of that table.
#pragma once

#include <algorithm>
#include <vector>

#include "core/records/game_data.h"
#include "core/records/item_data_base.h"

namespace mg {

bool IsUsable(const std::string& id);
bool IsUsable(const GameTask& row);
bool IsUsable(const DailyGameTask& row);
bool IsUsable(const ItemDataBase& row);
bool IsUsable(const PlayerLevelData& row);
bool IsUsable(const MilestonesData& row);
bool IsUsable(const DiscoveryReward& row);
bool IsUsable(const KeyValueMaxLevel& row);
bool IsUsable(const ItemType8Config& row);
bool IsUsable(const InitItemIDs& row);
bool IsUsable(const ItemPtr& boardItem);
bool IsUsable(const DoubleBubbleConfig& config);

// For a table that may be empty.
template <class Row>
bool RowsUsable(const std::vector<Row>& rows) {
  return std::ranges::all_of(rows, [](const Row& row) { return IsUsable(row); });
}

template <class Row>
bool HasUsableRows(const std::vector<Row>& rows) {
  return !rows.empty() && RowsUsable(rows);
}

}  // namespace mg
