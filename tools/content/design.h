// The game's design as it is written in the files of design/. Every long table is derived from this record.
#pragma once

#include <compare>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mg::content {

enum class Kind { Plain = 1, Generator, Basket, Usable, AtticBox, Chest, FreeBox, Recipe, Oven, Portal };

struct ItemId {
  int chain = 0;
  Kind kind = Kind::Plain;
  int level = 1;

  static ItemId Parse(std::string_view text);
  std::string Text() const;
  // How many items of level 1 are merged into this one.
  int Units() const { return 1 << (level - 1); }
  auto operator<=>(const ItemId&) const = default;
};

// Written as "4_1_1" or "4_1_1 x2".
struct Reward {
  ItemId item;
  int amount = 1;
};

struct Drop {
  ItemId item;
  int weight = 0;

  // After this many misses in a row the drop is forced, so that a rare one never keeps an order waiting long.
  int Pity() const;
};

// What an item drops, and how its supply comes back.
struct Supply {
  std::vector<Drop> drops;
  int perStack = 0;
  int stacks = 0;
  int seconds = 0;

  int Stock() const { return perStack * stacks; }
};

// One level of a chain that drops things.
struct Tier {
  Supply tapped;
  Supply byItself;
  int speedUpGems = 0;
  int price = 0;
  bool animated = false;
};

struct Recipe {
  ItemId takes;
  ItemId makes;
};

inline constexpr int kAnyBoard = -1;

struct Chain {
  int id = 0;
  int board = kAnyBoard;
  int plainLevels = 0;
  Kind plainKind = Kind::Plain;
  Kind tierKind = Kind::Plain;
  std::vector<Tier> tiers;
  std::optional<Recipe> recipe;

  int Levels() const { return plainLevels + static_cast<int>(tiers.size()); }
  ItemId Item(int level) const { return {id, level > plainLevels ? tierKind : plainKind, level}; }
  std::vector<ItemId> Items() const;
  const Tier* TierAt(int level) const {
    return level > plainLevels ? &tiers.at(level - plainLevels - 1) : nullptr;
  }
  bool IsGeneratorLine() const { return tierKind == Kind::Generator; }
  // Whether customers order from this chain.
  bool IsGoods() const { return plainKind == Kind::Plain && tiers.empty() && board != kAnyBoard; }
};

enum class Seal { None = 0, Cobweb = 2, Carton = 3, CartonToFree = 4 };

struct Cell {
  int x = 0;
  int y = 0;
  ItemId item;
  Seal seal = Seal::None;
};

enum class OrderType { Goods = 1, WaitsForLevel = 4, WaitsForTask = 5 };

struct Order {
  std::string id;
  OrderType type = OrderType::Goods;
  std::vector<ItemId> wants;
  std::vector<Reward> rewards;
};

struct OpeningLevel {
  std::vector<Order> orders;
  std::optional<Reward> gift;
};

// An amount that grows with the player's level, in steps that look round.
struct Growth {
  int base = 0;
  int perLevel = 0;

  int At(int level) const { return (base + perLevel * level) / 5 * 5; }
};

struct Pace {
  std::map<int, double> worth;
  std::vector<double> rhythm;
  std::map<int, std::vector<double>> sharesFrom;
  int sittingsPerDay = 0;
  int energyPerSitting = 0;
  double leftoversKept = 0;
};

struct DailyGroup {
  int fromLevel = 0;
  std::vector<int> chains;
};

// The lists hold one entry for each set.
struct DailyDesign {
  std::vector<double> worth;
  std::vector<Reward> bonuses;
  std::vector<int> hours;
  double coinsPerEnergy = 0;
  std::vector<DailyGroup> groups;
};

struct Design {
  std::map<int, Chain> chains;
  std::vector<std::vector<Cell>> boards;
  std::vector<OpeningLevel> opening;
  std::vector<int> furniture;
  Pace pace;
  std::map<int, std::vector<Reward>> gifts;
  std::map<int, ItemId> showpieces;
  int secondBoardLevel = 0;
  std::vector<int> choreLevels;
  std::vector<Reward> orderRewards;
  Growth levelCoins;
  int openingLevelEnergy = 0, levelEnergy = 0;
  std::vector<Reward> levelGifts;
  int levelsPerMilestone = 0;
  std::vector<std::vector<Reward>> milestoneRewards;
  std::vector<Growth> skinPrices;
  DailyDesign daily;

  int LastLevel() const { return static_cast<int>(furniture.size()); }
  const Chain& ChainOf(ItemId item) const { return chains.at(item.chain); }
};

Design ReadDesign(const std::filesystem::path& folder);

// The entry whose turn it is, of a list that is dealt out over and over.
template <class T>
const T& InTurn(const std::vector<T>& list, size_t turn) {
  return list.at(turn % list.size());
}

}  // namespace mg::content
