/*
 * Turns the JSON files of a design folder into one Design, and item ids into text and back.
 * ReadDesign loads the files and hands each part to a small reader, while ReadList applies such a
 * reader to an array and keeps its order. Keys fetched with at are required and throw when absent;
 * those read with value or tested with contains are optional. Item ids all go through
 * ItemId::Parse, which throws on text it can't read.
 */
#include "tools/content/design.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/content/json.h"

namespace mg::content {
namespace {

template <class Read>
auto ReadList(const Json& list, Read read) {
  // The call in decltype is never run. It names the element type, and may take the list because a
  // list and its entries are both Json.
  std::vector<decltype(read(list))> result;
  for (const Json& entry : list) result.push_back(read(entry));
  return result;
}

ItemId ReadItem(const Json& json) { return ItemId::Parse(json.get<std::string>()); }

Reward ReadReward(const Json& json) {
  const std::string text = json;
  const size_t times = text.find(" x");
  // Without " x" the search gives npos, so substr keeps the whole text and the count is 1. "7_0_3
  // x5" gives five of 7_0_3.
  return {ItemId::Parse(text.substr(0, times)), times == text.npos ? 1 : std::stoi(text.substr(times + 2))};
}

std::vector<Reward> ReadRewards(const Json& json) { return ReadList(json, ReadReward); }

Growth ReadGrowth(const Json& json) { return {json.at("base"), json.at("perLevel")}; }

Supply ReadSupply(const Json& json) {
  Supply supply{.perStack = json.at("perStack"),
                .stacks = json.value("stacks", 1),
                .seconds = json.value("seconds", 0)};
  for (const auto& [item, weight] : json.at("drops").items())
    supply.drops.push_back({ItemId::Parse(item), weight});
  return supply;
}

// The tapped supply is read from the tier's own object, so perStack and drops are required there;
// byItself is a nested object with the same keys.
Tier ReadTier(const Json& json) {
  return {.tapped = ReadSupply(json),
          .byItself = json.contains("byItself") ? ReadSupply(json["byItself"]) : Supply{},
          .speedUpGems = json.value("speedUp", 0),
          .price = json.value("price", 0),
          .animated = json.value("animated", false)};
}

Chain ReadChain(const Json& json) {
  Chain chain{.id = json.at("id"),
              .board = json.value("board", kAnyBoard),
              .plainLevels = json.value("plain", 0),
              .plainKind = json.value("plainKind", Kind::Plain),
              .tierKind = json.value("kind", Kind::Plain),
              .tiers = ReadList(json.value("tiers", Json::array()), ReadTier)};
  if (json.contains("recipe"))
    chain.recipe = Recipe{ReadItem(json["recipe"].at("takes")), ReadItem(json["recipe"].at("makes"))};
  return chain;
}

Cell ReadCell(int x, int y, std::string_view word) {
  static const std::map<char, Seal> kMarks = {
      {'~', Seal::Cobweb}, {'#', Seal::Carton}, {'?', Seal::CartonToFree}};
  // An unmarked word starts with the digits of its id, so its first character finds no mark and
  // the whole word is parsed. "~7_0_3" loses its first character and gets Seal::Cobweb.
  const auto mark = kMarks.find(word.front());
  if (mark == kMarks.end()) return {x, y, ItemId::Parse(word)};
  return {x, y, ItemId::Parse(word.substr(1)), mark->second};
}

std::vector<Cell> ReadBoard(const Json& rows) {
  std::vector<Cell> cells;
  for (int y = 0; y < std::ssize(rows); ++y) {
    std::istringstream row(rows[y].get<std::string>());
    std::string word;
    for (int x = 0; row >> word; ++x) {
      // A dot adds no cell but still moves x on, so "7_0_1 . 7_0_2" fills columns 0 and 2.
      if (word != ".") cells.push_back(ReadCell(x, y, word));
    }
  }
  return cells;
}

Order ReadOrder(const Json& json) {
  Order order{.id = json.at("id"),
              .type = json.value("type", OrderType::Goods),
              .wants = ReadList(json.value("wants", Json::array()), ReadItem)};
  if (json.contains("reward")) order.rewards = {ReadReward(json["reward"])};
  return order;
}

OpeningLevel ReadOpeningLevel(const Json& json) {
  OpeningLevel level{ReadList(json.at("orders"), ReadOrder)};
  if (json.contains("gift")) level.gift = ReadReward(json["gift"]);
  return level;
}

Pace ReadPace(const Json& json) {
  Pace pace{.worth = json.at("worth"),
            .rhythm = json.at("rhythm"),
            .sittingsPerDay = json.at("sittingsPerDay"),
            .energyPerSitting = json.at("energyPerSitting"),
            .leftoversKept = json.at("leftoversKept")};
  // Each band is keyed by its first level and holds until the next band's. The planner steps back
  // from upper_bound, so some band must start at or before the first composed level.
  for (const Json& band : json.at("shares")) band.at("shares").get_to(pace.sharesFrom[band.at("from")]);
  return pace;
}

DailyGroup ReadDailyGroup(const Json& json) { return {json.at("from"), json.at("chains")}; }

DailyDesign ReadDaily(const Json& json) {
  return {.worth = json.at("worth"),
          .bonuses = ReadRewards(json.at("bonuses")),
          .hours = json.at("hours"),
          .coinsPerEnergy = json.at("coinsPerEnergy"),
          .groups = ReadList(json.at("groups"), ReadDailyGroup)};
}

}  // namespace

ItemId ItemId::Parse(std::string_view text) {
  int chain = 0, kind = 0, level = 0;
  // sscanf needs terminated text, which a string_view doesn't promise, hence the copy. Levels
  // count from 1, so 0 is refused.
  if (std::sscanf(std::string(text).c_str(), "%d_%d_%d", &chain, &kind, &level) != 3 || level < 1) {
    throw std::runtime_error(fmt::format("\"{}\" is not an item id", text));
  }
  return {chain, static_cast<Kind>(kind), level};
}

std::string ItemId::Text() const { return fmt::format("{}_{}_{}", chain, static_cast<int>(kind), level); }

int Drop::Pity() const {
  constexpr int kPatience = 300;  // three times the usual wait, in percent
  constexpr int kLongestWait = 36;
  // Weight must not be zero. A weight of 10 gives 300 / 10 + 1 = 31, while 5 would give 61 and is
  // held to 36.
  return std::min(kPatience / weight + 1, kLongestWait);
}

std::vector<ItemId> Chain::Items() const {
  std::vector<ItemId> items;
  // The item of level n lands at index n - 1.
  for (int level = 1; level <= Levels(); ++level) items.push_back(Item(level));
  return items;
}

Design ReadDesign(const std::filesystem::path& folder) {
  const Json opening = ReadJson(folder / "opening.jsonc");
  const Json campaign = ReadJson(folder / "campaign.jsonc");
  Design design{.boards = ReadList(opening.at("boards"), ReadBoard),
                .opening = ReadList(opening.at("levels"), ReadOpeningLevel),
                .furniture = ReadJson(folder / "furniture.jsonc"),
                .pace = ReadPace(campaign.at("pace")),
                .secondBoardLevel = campaign.at("secondBoardLevel"),
                .choreLevels = campaign.at("chores"),
                .orderRewards = ReadRewards(campaign.at("orderRewards")),
                .levelCoins = ReadGrowth(campaign.at("levelCoins")),
                .openingLevelEnergy = campaign.at("levelEnergy").at("opening"),
                .levelEnergy = campaign.at("levelEnergy").at("after"),
                .levelGifts = ReadRewards(campaign.at("levelGifts")),
                .levelsPerMilestone = campaign.at("levelsPerMilestone"),
                .milestoneRewards = ReadList(campaign.at("milestoneRewards"), ReadRewards),
                .skinPrices = ReadList(campaign.at("skinPrices"), ReadGrowth),
                .daily = ReadDaily(campaign.at("dailyOrders"))};
  // Chains are stored by id, so a later entry with the same id replaces the earlier one.
  for (const Chain& chain : ReadList(ReadJson(folder / "chains.jsonc"), ReadChain))
    design.chains[chain.id] = chain;
  // JSON object keys are text, hence stoi. The planner gives a level's last gift to the level
  // itself and the ones before it to its orders by position, so a list needs at least one gift and
  // at most one more than the level has orders.
  for (const auto& [level, gifts] : campaign.at("gifts").items())
    design.gifts[std::stoi(level)] = ReadRewards(gifts);
  // A showpiece replaces everything the level's first composed order wants. Opening levels don't
  // consult this map.
  for (const auto& [level, item] : campaign.at("showpieces").items())
    design.showpieces[std::stoi(level)] = ReadItem(item);
  return design;
}

}  // namespace mg::content
