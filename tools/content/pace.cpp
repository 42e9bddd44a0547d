/*
 * Estimates how much energy, how many sittings and how many days the campaign takes. Levels are
 * walked in order, because leftovers pass from one to the next and the totals keep growing; the
 * report takes differences of those totals to show each level's own energy.
 */
#include "tools/content/pace.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace mg::content {
namespace {

constexpr int kEnergyChain = 202;
// Indexed by level - 1, so an energy item above level 5 throws.
constexpr std::array kEnergyByLevel = {1, 6, 15, 40, 100};

int EnergyIn(const std::vector<Reward>& rewards) {
  int energy = 0;
  for (const auto& [item, amount] : rewards) {
    if (item.chain == kEnergyChain) energy += kEnergyByLevel.at(item.level - 1) * amount;
  }
  return energy;
}

int EnergyGiven(const Design& design, const Level& level) {
  int energy = EnergyIn(level.rewards);
  for (const Order& order : level.orders) energy += EnergyIn(order.rewards);
  // A milestone's reward counts for the level that completes it. At 5 levels each, level 10 takes
  // the list at index 1, as MilestoneTable does for its second row. A shorter last milestone adds
  // nothing here.
  if (level.number % design.levelsPerMilestone == 0) {
    energy += EnergyIn(InTurn(design.milestoneRewards, level.number / design.levelsPerMilestone - 1));
  }
  return energy;
}

Units Wanted(const Level& level) {
  Units wanted;
  for (const Order& order : level.orders) {
    for (const ItemId item : order.wants) wanted[item.chain] += item.Units();
  }
  return wanted;
}

std::string Describe(const Level& level) {
  std::string text;
  for (const Order& order : level.orders) {
    text += " |";
    for (const ItemId item : order.wants) text += " " + item.Text();
  }
  return text;
}

}  // namespace

std::vector<Progress> EstimatePace(const Design& design, const Campaign& campaign) {
  const Pace& pace = design.pace;
  std::vector<Progress> history;
  Progress progress;
  Units leftovers;
  for (const Level& level : campaign) {
    const Kitchen::Effort effort = level.kitchen.Make(Wanted(level), leftovers);
    for (auto& [chain, units] : leftovers) units *= pace.leftoversKept;

    // A sitting ends when the energy runs out, or the generator that is needed most does.
    double sittings = (effort.Energy() - EnergyGiven(design, level)) / pace.energyPerSitting;
    // If 130 energy is needed, 30 is given and a sitting has 25, energy asks for 4 sittings; 90
    // taps on a stock of 15 raise that to 6.
    for (const auto& [line, taps] : effort.tapsByLine)
      sittings = std::max(sittings, taps / level.kitchen.Stock(line));

    progress.energySpent += effort.Energy();
    progress.sittings += sittings;
    progress.days = progress.sittings / pace.sittingsPerDay;
    history.push_back(progress);
  }
  return history;
}

std::string PaceReport(const Design& design, const Campaign& campaign) {
  const std::vector<Progress> history = EstimatePace(design, campaign);
  std::string report = "level energy  total  days   orders\n";
  double spentBefore = 0;
  for (const Level& level : campaign) {
    // Works because the history has one entry per level and the campaign's numbers run from 1.
    const Progress& progress = history[level.number - 1];
    report +=
        fmt::format("{:5} {:6.0f} {:6.0f} {:5.1f}{}\n", level.number, progress.energySpent - spentBefore,
                    progress.energySpent, progress.days, Describe(level));
    spentBefore = progress.energySpent;
  }
  return report;
}

}  // namespace mg::content
