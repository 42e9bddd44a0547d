// The tables about progress: orders, daily orders, levels, milestones and furniture.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "tools/content/tables.h"

namespace mg::content {
namespace {

// The index of a skin in the price lists of FurnitureTable, and the suffix that RenovatedPiece
// puts on a piece's name.
constexpr int kFreeSkin = 1;
constexpr int kSecondsPerHour = 3600;
// The first number of a daily order's id, which no item or task has.
constexpr int kDailyPrefix = 500;

Json RewardList(const std::vector<Reward>& rewards) {
  Json list = Json::array();
  for (const auto& [item, amount] : rewards) list.push_back(KeyValue(item.Text(), amount));
  return list;
}

// Levels count from 1 and the list from 0. A level past the end of the list throws.
int FurnitureOf(const Design& design, int level) { return design.furniture.at(level - 1); }

// Names a level's piece without changing its look.
std::string Piece(const Design& design, int level) {
  // The hundreds of the id become the first part of the name: 1203 gives "12_1203", and
  // RenovatedPiece makes "12_1203_1" of it.
  const int id = FurnitureOf(design, level);
  return fmt::format("{}_{}", id / 100, id);
}

std::string RenovatedPiece(const Design& design, int level) {
  return fmt::format("{}_{}", Piece(design, level), kFreeSkin);
}

// Each item is an entry of its own with the amount 1, since a card shows ticks and no amounts.
Json TaskRow(const Design& design, const Order& order) {
  Json conditions = Json::array();
  for (const ItemId item : order.wants) conditions.push_back(KeyValue(item.Text(), 1));
  // The piece and the unlock requirements start out empty; TaskTable fills them in for main
  // orders, while daily orders keep them so. The board is that of the first wanted item, so an
  // order that wants nothing fits any board.
  return {{"TaskID", order.id},
          {"TaskType", order.type},
          {"UnlockRequirements", Json::array()},
          {"CompleteCondition", conditions},
          {"FunitureID", ""},
          {"Rewards", RewardList(order.rewards)},
          {"BoardConfig", order.wants.empty() ? kAnyBoard : design.ChainOf(order.wants.front()).board}};
}

// One or two items of a single chain: an order is not drawn while the main orders lack any of its chains.
std::vector<ItemId> DailyWants(const Chain& chain, const Kitchen& kitchen, double energy) {
  constexpr int kLowestLevel = 2;
  std::vector<ItemId> wants = {BestItemWithin(chain, kitchen, energy)};
  // The second item has to fit in what the first leaves: of 100 energy, a first item worth 60
  // leaves 40. If that yields no more than level 1, the order stays at one item.
  const ItemId second = BestItemWithin(chain, kitchen, energy - kitchen.Worth(wants.front()));
  if (second.level >= kLowestLevel) wants.push_back(second);
  return wants;
}

// `set` counts from 1, as it does in the ids, so the lists of the daily design are read at set -
// 1.
Json DailyTask(const Design& design, const Kitchen& kitchen, std::string id, const Chain& chain, int set) {
  const DailyDesign& daily = design.daily;
  const Order order{.id = std::move(id),
                    .wants = DailyWants(chain, kitchen, daily.worth.at(set - 1)),
                    .rewards = {daily.bonuses.at(set - 1)}};
  // Coins follow what the chosen items really cost, which can differ from the energy the set
  // allows. At 0.5 coins per energy, items worth 80 pay 40 coins.
  double worth = 0;
  for (const ItemId item : order.wants) worth += kitchen.Worth(item);

  Json task = TaskRow(design, order);
  // A Reward can hold nothing but an item, so the coins are put straight into the JSON, ahead of
  // the set's bonus.
  Json& rewards = task["Rewards"];
  rewards.insert(rewards.begin(),
                 KeyValue("Coin", static_cast<int>(std::lround(worth * daily.coinsPerEnergy))));
  return task;
}

}  // namespace

Json TaskTable(const Design& design, const Campaign& campaign) {
  Json rows = Json::array();
  for (const Level& level : campaign) {
    for (const Order& order : level.orders) {
      Json row = TaskRow(design, order);
      // An order for goods names the piece as it is, a chore the renovated one. A chore also
      // requires its level under "2", and one that waits for a task requires the level's first
      // order under "1" as well.
      const bool isChore = order.type != OrderType::Goods;
      row["FunitureID"] = isChore ? RenovatedPiece(design, level.number) : Piece(design, level.number);
      if (order.type == OrderType::WaitsForTask)
        row["UnlockRequirements"].push_back(KeyValue("1", level.orders.front().id));
      if (isChore) row["UnlockRequirements"].push_back(KeyValue("2", level.number));
      rows.push_back(row);
    }
  }
  return rows;
}

// A finished order is replaced from its group whatever the player's level, so all the sets of a group are
// made for the level that opens it.
Json DailyTable(const Design& design, const Campaign& campaign) {
  Json rows = Json::array();
  int number = 0;
  for (const DailyGroup& group : design.daily.groups) {
    ++number;
    // Relies on the campaign holding its levels in order from 1, without gaps.
    const Kitchen& kitchen = campaign.at(group.fromLevel - 1).kitchen;
    for (int set = 1; set <= std::ssize(design.daily.worth); ++set) {
      for (const int chain : group.chains) {
        // The first group gets the prefix 501, so its second set for chain 7 has the id "501_2_7".
        const std::string id = fmt::format("{}_{}_{}", kDailyPrefix + number, set, chain);
        rows.push_back({{"GameTask", DailyTask(design, kitchen, id, design.chains.at(chain), set)},
                        {"ItemType", number},
                        {"LevelUnlock", group.fromLevel},
                        {"SetNo", set},
                        {"TimeLimit", design.daily.hours.at(set - 1) * kSecondsPerHour}});
      }
    }
  }
  return rows;
}

Json LevelTable(const Design& design, const Campaign& campaign) {
  Json rows = Json::array();
  for (const Level& level : campaign) {
    Json tasks = Json::array();
    for (const Order& order : level.orders) tasks.push_back(order.id);
    // Exp is the number of the level's orders, chores included, and so matches the length of
    // TaskRequire.
    rows.push_back({{"Level", level.number},
                    {"Exp", tasks.size()},
                    {"Rewards", RewardList(level.rewards)},
                    {"TaskRequire", tasks},
                    {"FunitureID", RenovatedPiece(design, level.number)},
                    {"StoryID", ""},
                    {"IconID", std::to_string(FurnitureOf(design, level.number))}});
  }
  return rows;
}

Json MilestoneTable(const Design& design) {
  Json rows = Json::array();
  // With 12 levels and 5 to a milestone the rows cover 1 to 5, 6 to 10 and 11 to 12. The step must
  // be above 0, or the loop would not end.
  for (int first = 1; first <= design.LastLevel(); first += design.levelsPerMilestone) {
    const int last = std::min(first + design.levelsPerMilestone - 1, design.LastLevel());
    Json levels = Json::array();
    for (int level = first; level <= last; ++level) levels.push_back(level);
    // rows.size() is read before the row is added, so ids start at 1 and rewards at the first
    // list. With 3 lists, the fourth milestone gets the first one again.
    rows.push_back({{"ID", rows.size() + 1},
                    {"Exp", levels.size()},
                    {"Rewards", RewardList(InTurn(design.milestoneRewards, rows.size()))},
                    {"LevelRequire", levels},
                    {"IconID", std::to_string(FurnitureOf(design, last))}});
  }
  return rows;
}

Json FurnitureTable(const Design& design) {
  Json rows = Json::array();
  for (int level = 1; level <= design.LastLevel(); ++level) {
    // Indexes 0 up to kFreeSkin cost nothing, and the skins with a price follow. A Growth of base
    // 20 and 3 per level asks 30 at level 4, since 32 is rounded down to a multiple of 5.
    std::vector<int> prices(kFreeSkin + 1, 0);
    for (const Growth& price : design.skinPrices) prices.push_back(price.At(level));
    rows.push_back({{"id", FurnitureOf(design, level)},
                    {"skinPrices", prices},
                    {"currencies", std::vector<int>(prices.size(), 0)}});
  }
  // The outer object has a single field, and TableText still gives each of its rows a line.
  return {{"decorationsCollection", rows}};
}

}  // namespace mg::content
