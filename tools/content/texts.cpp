/*
 * Copies one language's texts and fills in order titles and discovery infos from texts it already
 * has. Each chain counts its own turns across the levels, so the sequence of levels and orders
 * decides which title an order gets.
 */
#include "tools/content/texts.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <span>

#include "tools/content/tables.h"

namespace mg::content {
namespace {

// Numbers start at 1 and the first gap ends the pool: with _1, _2 and _4 present it holds two
// titles.
std::vector<std::string> Pool(const Json& texts, int chain) {
  std::vector<std::string> pool;
  while (true) {
    const auto title = texts.find(fmt::format("order_{}_{}", chain, pool.size() + 1));
    if (title == texts.end()) return pool;
    pool.push_back(*title);
  }
}

}  // namespace

Json WithDerivedTexts(const Json& texts, const Design& design, const Campaign& campaign) {
  Json result = texts;
  std::map<int, size_t> turns;
  // The opening levels keep the titles they have; the campaign must be at least that long.
  for (const Level& level : std::span(campaign).subspan(design.opening.size())) {
    for (const Order& order : level.orders) {
      if (order.wants.empty()) continue;
      const int chain = order.wants.front().chain;
      const std::vector<std::string> pool = Pool(texts, chain);
      if (!pool.empty()) result[order.id + "_title"] = InTurn(pool, turns[chain]++);
    }
  }
  for (const std::string item : DiscoveryTable(design)) {
    if (texts.contains("des_" + item)) result["Info_" + item] = texts["des_" + item];
  }
  return result;
}

}  // namespace mg::content
