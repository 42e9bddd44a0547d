// The tables about items: what they are, where they come from and what they cost.
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "tools/content/tables.h"

namespace mg::content {
namespace {

constexpr std::string_view kVanishes = "999_999_999";
// A bubble costs a gem for each 25 of an item's cost.
constexpr int kCostPerUnit = 6;
// The item bar protects the items of a chain until this level has been reached, and always lets go at 1.
constexpr int kNeverRemovable = 99;
constexpr int kAlwaysSellable = 1;
constexpr int kFirstDiscoveryLevel = 5;

// Generators and their parts cannot be sold: the player gets no more of them than are needed.
int SellPrice(const Chain& chain, ItemId item) {
  if (chain.IsGeneratorLine() || item.kind == Kind::Usable || item.kind == Kind::Portal) return 0;
  const Tier* tier = chain.TierAt(item.level);
  return tier ? std::max(1, tier->price / 15) : item.level + item.Units() / 2;
}

Json Weights(const Supply& supply) {
  Json list = Json::array();
  for (const Drop& drop : supply.drops) list.push_back(KeyValue(drop.item.Text(), drop.weight));
  return list;
}

Json PityCounts(const Supply& supply) {
  Json list = Json::array();
  for (const Drop& drop : supply.drops) list.push_back(KeyValue(drop.item.Text(), drop.Pity()));
  return list;
}

Json ItemRow(const Chain& chain, ItemId item) {
  const Tier* dropper = chain.TierAt(item.level);
  const Tier tier = dropper ? *dropper : Tier{};
  return {{"ID", item.Text()},
          {"ItemType", item.kind},
          {"ItemLevel", item.level},
          {"ItemTypeID", chain.id},
          {"Rarity", (item.level + 1) / 2},
          {"Cost", tier.price > 0 ? tier.price : item.Units() * kCostPerUnit},
          {"MergeID", item.level < chain.Levels() ? chain.Item(item.level + 1).Text() : "0"},
          {"IconID", tier.animated ? "figure_" + item.Text() : ""},
          {"SellPrice", SellPrice(chain, item)},
          {"SubType", tier.byItself.drops.empty() ? 0 : 1},
          {"SubTypeDrop", Weights(tier.byItself)},
          {"SubTypeDropPoint", PityCounts(tier.byItself)},
          {"MaxStackSubType", tier.byItself.stacks},
          {"DropPerStackSubType", tier.byItself.perStack},
          {"SubTypeRecharge", tier.byItself.seconds},
          {"DropItem", Weights(tier.tapped)},
          {"DropItemPoint", PityCounts(tier.tapped)},
          {"NumberDropPerStack", tier.tapped.perStack},
          {"MaxStack", tier.tapped.stacks},
          {"StackRecharge", tier.tapped.seconds},
          {"SpeedUpCost", tier.speedUpGems},
          {"DropItemLastID", dropper && !chain.IsGeneratorLine() ? kVanishes : ""},
          {"BoardConfig", chain.board}};
}

// The lowest item of `source` that leads to the chain with this id.
std::optional<ItemId> FirstSourceIn(const Chain& source, int chain) {
  if (source.recipe && source.recipe->makes.chain == chain) return source.Item(1);
  for (const ItemId item : source.Items()) {
    const Tier* tier = source.TierAt(item.level);
    if (tier &&
        std::ranges::count(tier->tapped.drops, chain, [](const Drop& drop) { return drop.item.chain; }))
      return item;
  }
  return std::nullopt;
}

// What the chain popup shows under "comes from": items, or the names of source icons.
std::vector<std::string> Sources(const Design& design, const Chain& chain) {
  constexpr size_t kMostSources = 3;
  if (chain.IsGeneratorLine()) return {"Order", "LevelUp"};
  if (chain.plainKind == Kind::Portal) return {"LevelUp"};

  std::vector<std::string> sources;
  for (const auto& [id, source] : design.chains) {
    const std::optional<ItemId> item = FirstSourceIn(source, chain.id);
    // Boxes drop goods too, but the player should be sent to the generator.
    if (!item || (chain.IsGoods() && !sources.empty()) || sources.size() == kMostSources) continue;
    if (item->kind == Kind::Oven) sources.push_back(Sources(design, source).front());
    sources.push_back(item->Text());
  }
  if (sources.empty()) return {"LevelUp", "Shop"};
  return sources;
}

std::vector<std::string> Ids(const Chain& chain) {
  std::vector<std::string> ids;
  for (const ItemId item : chain.Items()) ids.push_back(item.Text());
  return ids;
}

// Low levels go for a video or coins, the higher ones for coins or gems.
Json ShopRow(ItemId item, int fromLevel) {
  constexpr int kCoinsPerUnit = 8;
  constexpr int kUnitsPerGem = 3;
  Json cost = Json::array();
  if (item.level <= 5) cost.push_back(KeyValue("Coin", item.Units() * kCoinsPerUnit));
  if (item.level >= 3) cost.push_back(KeyValue("Gem", item.Units() / kUnitsPerGem + 1));
  return {{"ID", item.Text()},
          {"Cost", cost},
          {"Ads", item.level == 3 || item.level == 4 ? 1 : 0},
          {"Type_ID", item.chain},
          {"LevelThreshold", fromLevel},
          {"Limit", item.level <= 3 ? 5 : 3}};
}

}  // namespace

Json ItemTable(const Design& design) {
  Json rows = Json::array();
  for (const auto& [id, chain] : design.chains) {
    for (const ItemId item : chain.Items()) rows.push_back(ItemRow(chain, item));
  }
  return rows;
}

Json ChainTable(const Design& design) {
  Json rows = Json::array();
  for (const auto& [id, chain] : design.chains) {
    Json row = KeyValue(std::to_string(id), fmt::to_string(fmt::join(Ids(chain), ",")));
    row["Source"] = fmt::to_string(fmt::join(Sources(design, chain), ","));
    row["LevelThreshold"] = chain.IsGeneratorLine() ? kNeverRemovable : kAlwaysSellable;
    rows.push_back(row);
  }
  return rows;
}

Json RecipeTable(const Design& design) {
  Json rows = Json::array();
  for (const auto& [id, chain] : design.chains) {
    if (!chain.recipe) continue;
    const std::string takes = chain.recipe->takes.Text();
    const std::string makes = chain.recipe->makes.Text();
    const Json recipe = {{"Target", makes}, {"Source", Json::array({takes})}, {"Final", makes}};
    rows.push_back({{"ItemID", chain.Item(1).Text()},
                    {"Slot1", Json::array({takes})},
                    {"Slot1Icon", takes},
                    {"Receipts", Json::array({recipe})}});
  }
  return rows;
}

Json DiscoveryTable(const Design& design) {
  Json ids = Json::array();
  for (const auto& [id, chain] : design.chains) {
    for (const ItemId item : chain.Items()) {
      if (chain.IsGoods() && item.level >= kFirstDiscoveryLevel) ids.push_back(item.Text());
    }
  }
  return ids;
}

Json BubbleTable(const Design& design) {
  Json neverBubble = Json::array();
  Json linked = Json::array();
  for (const auto& [id, chain] : design.chains) {
    if (chain.IsGeneratorLine()) {
      for (const std::string& item : Ids(chain)) neverBubble.push_back(item);
    }
    if (chain.recipe) {
      const Chain& oven = design.ChainOf(chain.recipe->makes);
      const int baked = oven.tiers.front().tapped.drops.front().item.chain;
      linked.push_back(KeyValue(std::to_string(baked), chain.recipe->takes.chain));
    }
  }
  // The lists of chances hold one entry for each of the item kinds 1 to 4.
  return {{"UnlockLevelID", 6},
          {"NoneDropBubble", neverBubble},
          {"BasePercent", {0, 0, 10, 0}},
          {"PerLevel", {1, 0, 0, 0}},
          {"Max", {6, 0, 10, 0}},
          {"Change209_4_1_Percent", 10},
          {"LuckyGiftPercent", 15},
          {"MainTaskRequiredPercent", 8},
          {"MainTaskRequiredItemTypeIDPercent", 1},
          {"GemBonus", {0, 0, 0, 0}},
          {"GemBonusMax", {0, 0, 0, 0}},
          {"MaxDoubleBubble", 2},
          {"LinkedItemTypeID", linked},
          {"ItemPackMilestone", {90, 180, 360, 700, 1600}}};
}

Json BoardTable(const std::vector<Cell>& cells) {
  Json rows = Json::array();
  for (const Cell& cell : cells) {
    rows.push_back(
        {{"ID", cell.item.Text()}, {"Point", {{"X", cell.x}, {"Y", cell.y}}}, {"ITEM_STATUS", cell.seal}});
  }
  return rows;
}

Json ShopTable(const Design& design, const Campaign& campaign) {
  constexpr int kLowestLevel = 2;
  constexpr int kHighestLevel = 6;
  // An item of level 5 is offered this many player levels after its chain opens, one of level 6 twice as
  // many.
  constexpr int kDelayPerLevel = 6;
  Json rows = Json::array();
  std::set<int> offered;
  for (const Level& level : campaign) {
    for (const int id : level.kitchen.Goods()) {
      if (!offered.insert(id).second) continue;
      const Chain& chain = design.chains.at(id);
      for (int itemLevel = kLowestLevel; itemLevel <= std::min(kHighestLevel, chain.Levels() - 1);
           ++itemLevel) {
        rows.push_back(
            ShopRow(chain.Item(itemLevel), level.number + std::max(0, itemLevel - 4) * kDelayPerLevel));
      }
    }
  }
  return rows;
}

}  // namespace mg::content
