/*
 * Estimates the taps that goods take, given the generator parts received so far. Parts are summed
 * by line, and the generator they merge into is worked out afresh for each question, so Receive
 * and OpenBoard must come before the questions that count on them. Make turns baked goods into
 * containers and ingredients, then charges taps to the lines that drop those.
 */
#include "tools/content/kitchen.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace mg::content {
namespace {

// How often a drop comes, given that it is forced after its pity count of misses.
double Rate(const Drop& drop) {
  // With weight 50 and a pity count of 1, the drop takes (1 - 0.5 * 0.5) / 0.5 = 1.5 taps on
  // average, so its rate is 2/3 instead of 1/2.
  const double chance = drop.weight / 100.0;
  return chance / (1 - std::pow(1 - chance, drop.Pity() + 1));
}

// What one tap yields on average.
Units Yield(const Supply& supply) {
  double total = 0;
  for (const Drop& drop : supply.drops) total += Rate(drop);
  Units yield;
  // Pity lifts the rates, so their sum can pass 1; dividing by it brings a tap back to one drop.
  for (const Drop& drop : supply.drops) yield[drop.item.chain] += drop.item.Units() * Rate(drop) / total;
  return yield;
}

bool Drops(const Supply& supply, int chain) {
  return std::ranges::any_of(supply.drops, [&](const Drop& drop) { return drop.item.chain == chain; });
}

}  // namespace

double Kitchen::Effort::Energy() const {
  double energy = ovenTaps;
  for (const auto& [line, taps] : tapsByLine) energy += taps;
  return energy;
}

void Kitchen::Receive(const Reward& reward) {
  if (design_->ChainOf(reward.item).IsGeneratorLine())
    partsByLine_[reward.item.chain] += reward.item.Units() * reward.amount;
}

void Kitchen::OpenBoard(int board) {
  for (const Cell& cell : design_->boards.at(board)) Receive({cell.item});
}

std::vector<int> Kitchen::Goods() const {
  std::vector<int> goods;
  for (const auto& [id, chain] : design_->chains) {
    const Chain* container = RecipeOf(id);
    const bool canMake =
        container ? LineOf(container->id) && LineOf(container->recipe->takes.chain) : LineOf(id);
    if (chain.IsGoods() && canMake) goods.push_back(id);
  }
  return goods;
}

bool Kitchen::ShareAGenerator(int chain, int other) const {
  // Two chains that no line drops both give 0, which must not count as sharing.
  return LineOf(chain) && LineOf(chain) == LineOf(other);
}

int Kitchen::Stock(int line) const { return BestTier(line)->tapped.Stock(); }

double Kitchen::Worth(ItemId item) const {
  Units none;
  return Make({{item.chain, item.Units()}}, none).Energy();
}

Kitchen::Effort Kitchen::Make(Units wanted, Units& leftovers) const {
  Effort effort;
  // Walks a copy, because the body adds to `wanted` and erases from it.
  for (const auto& [chain, units] : Units(wanted)) {
    const Chain* container = RecipeOf(chain);
    if (!container) continue;
    const Recipe& recipe = *container->recipe;
    // For 12 units at 1.5 a tap, 8 taps are needed; with a stock of 4 that is 2 batches, so 2
    // containers and 2 ingredients.
    const double taps = units / Yield(Batch(recipe)).at(chain);
    const double batches = taps / Batch(recipe).Stock();
    effort.ovenTaps += taps;
    wanted[container->id] += batches;
    wanted[recipe.takes.chain] += batches * recipe.takes.Units();
    wanted.erase(chain);
  }
  for (const auto& [chain, units] : wanted) {
    const int line = LineOf(chain);
    if (!line) throw std::runtime_error(fmt::format("chain {} is asked for before anything drops it", chain));
    const Units yield = Yield(BestTier(line)->tapped);
    // Wanting 10 with 4 left over and 2 a tap takes 3 taps, and the chain's leftovers end at 4 + 6
    // - 10 = 0.
    const double taps = std::max(0.0, units - leftovers[chain]) / yield.at(chain);
    effort.tapsByLine[line] += taps;
    for (const auto& [dropped, perTap] : yield) leftovers[dropped] += taps * perTap;
    leftovers[chain] -= units;
  }
  return effort;
}

const Tier* Kitchen::BestTier(int line) const {
  const Chain& chain = design_->chains.at(line);
  // Two items merge into one of the next level, so the highest bit gives the level: 7 parts reach
  // level 3, 8 reach level 4.
  const int level = std::bit_width(static_cast<unsigned>(partsByLine_.at(line)));
  return chain.TierAt(std::min(level, chain.Levels()));
}

int Kitchen::LineOf(int chain) const {
  for (const auto& [line, parts] : partsByLine_) {
    const Tier* tier = BestTier(line);
    if (tier && Drops(tier->tapped, chain)) return line;
  }
  return 0;
}

const Chain* Kitchen::RecipeOf(int chain) const {
  for (const auto& [id, container] : design_->chains) {
    if (container.recipe && Drops(Batch(*container.recipe), chain)) return &container;
  }
  return nullptr;
}

const Supply& Kitchen::Batch(const Recipe& recipe) const {
  return design_->ChainOf(recipe.makes).TierAt(recipe.makes.level)->tapped;
}

}  // namespace mg::content
