#include "core/data/table_checks.h"

namespace mg {
namespace {

bool HasAmounts(const std::vector<KeyValue>& list) {
  return std::ranges::all_of(list, [](const KeyValue& e) { return !e.Key.empty() && TryParseInt(e.Value); });
}

}  // namespace

bool IsUsable(const std::string& id) { return !id.empty(); }

bool IsUsable(const GameTask& row) {
  const auto isReadable = [](const KeyValue& requirement) {
    return requirement.Key != GameTask::kRequiresLevel || TryParseInt(requirement.Value);
  };
  return !row.TaskID.empty() && HasAmounts(row.CompleteCondition) && HasAmounts(row.Rewards) &&
         std::ranges::all_of(row.UnlockRequirements, isReadable);
}

bool IsUsable(const DailyGameTask& row) { return IsUsable(row.GameTask) && row.TimeLimit > 0; }

bool IsUsable(const ItemDataBase& row) {
  return ItemId::TryParse(row.ID) && HasAmounts(row.DropItem) && HasAmounts(row.DropItemPoint) &&
         HasAmounts(row.SubTypeDrop) && HasAmounts(row.SubTypeDropPoint);
}

bool IsUsable(const PlayerLevelData& row) { return row.Level > 0 && HasAmounts(row.Rewards); }

bool IsUsable(const MilestonesData& row) { return row.ID > 0 && HasAmounts(row.Rewards); }

bool IsUsable(const DiscoveryReward& row) { return HasAmounts(row.Rewards); }

bool IsUsable(const KeyValueMaxLevel& row) { return TryParseInt(row.Key).has_value(); }

bool IsUsable(const ItemType8Config& row) { return !row.ItemID.empty() && !row.Slot1.empty(); }

bool IsUsable(const InitItemIDs& row) { return !row.ItemIDRoots.empty(); }

bool IsUsable(const ItemPtr& boardItem) {
  return boardItem && ItemId::TryParse(boardItem->ID) && boardItem->Point.IsOnGrid();
}

bool IsUsable(const DoubleBubbleConfig& config) {
  const auto linksChains = [](const KeyValue& link) {
    return TryParseInt(link.Key) && TryParseInt(link.Value);
  };
  return std::ssize(config.BasePercent) >= item_kind::kUseItem &&
         std::ssize(config.PerLevel) >= item_kind::kGenerator &&
         std::ssize(config.Max) >= item_kind::kGenerator &&
         std::ranges::all_of(config.LinkedItemTypeID, linksChains);
}

}  // namespace mg
