#include "tools/content/campaign.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace mg::content {
namespace {

// Levels pay these by the piece, one coin or one energy each.
constexpr ItemId kCoin{204, Kind::Usable, 1};
constexpr ItemId kEnergy{202, Kind::Usable, 1};

constexpr size_t kMostSideItems = 2;
constexpr int kLowestSideLevel = 3;
// Worth doubles from level to level, so an order is allowed to overshoot a little.
constexpr double kOvershoot = 1.15;
// The lead of an order is drawn from this many of the chains that have waited longest.
constexpr size_t kLeadChoices = 3;

double LevelWorth(const Pace& pace, int level) {
  const auto next = pace.worth.lower_bound(level);
  double worth = 0;
  if (next == pace.worth.end()) {
    worth = pace.worth.rbegin()->second;
  } else if (next == pace.worth.begin()) {
    worth = next->second;
  } else {
    const auto& [fromLevel, fromWorth] = *std::prev(next);
    worth = std::lerp(fromWorth, next->second,
                      static_cast<double>(level - fromLevel) / (next->first - fromLevel));
  }
  return worth * InTurn(pace.rhythm, level - 1);
}

class Planner {
 public:
  explicit Planner(const Design& design) : design_(design), kitchen_(design) {}

  Level Plan(int number) {
    if (number == 1) kitchen_.OpenBoard(0);
    if (number == design_.secondBoardLevel) kitchen_.OpenBoard(1);

    const bool opening = number <= std::ssize(design_.opening);
    Level level{.number = number, .kitchen = kitchen_, .rewards = {{kCoin, design_.levelCoins.At(number)}}};
    // A level that pays no energy shows none.
    if (const int energy = opening ? design_.openingLevelEnergy : design_.levelEnergy; energy > 0)
      level.rewards.push_back({kEnergy, energy});
    if (opening) {
      const OpeningLevel& opening = design_.opening[number - 1];
      level.orders = opening.orders;
      if (opening.gift) level.rewards.push_back(*opening.gift);
    } else {
      ComposeOrders(level);
      HandOutGifts(level);
    }

    for (const Order& order : level.orders) {
      for (const Reward& reward : order.rewards) kitchen_.Receive(reward);
    }
    for (const Reward& reward : level.rewards) kitchen_.Receive(reward);
    return level;
  }

 private:
  void ComposeOrders(Level& level) {
    const auto nextId = [&] { return fmt::format("0_{}_{}", level.number, level.orders.size() + 1); };
    const double worth = LevelWorth(design_.pace, level.number);
    for (const double share : std::prev(design_.pace.sharesFrom.upper_bound(level.number))->second) {
      const Chain& lead = NextLead();
      level.orders.push_back({.id = nextId(),
                              .wants = ComposeWants(lead, worth * share),
                              .rewards = {InTurn(design_.orderRewards, ordersComposed_++)}});
    }
    if (const auto showpiece = design_.showpieces.find(level.number); showpiece != design_.showpieces.end()) {
      level.orders.front().wants = {showpiece->second};
    }
    if (std::ranges::count(design_.choreLevels, level.number)) {
      level.orders.push_back({.id = nextId(), .type = OrderType::WaitsForTask});
    }
  }

  // The chain that an order is about. It names the order, so it does not depend on the pace.
  const Chain& NextLead() {
    std::vector<int> goods = kitchen_.Goods();
    std::ranges::sort(goods, {}, [&](int chain) { return std::pair(lastLead_[chain], chain); });
    const bool isNew = lastLead_[goods.front()] == 0;
    const int chain = goods[isNew ? 0 : leadDice_() % std::min(kLeadChoices, goods.size())];
    lastLead_[chain] = ordersComposed_ + 1;
    return design_.chains.at(chain);
  }

  std::vector<ItemId> ComposeWants(const Chain& lead, double energy) {
    std::vector<ItemId> wants = {BestItemWithin(lead, kitchen_, energy)};
    energy -= kitchen_.Worth(wants.front());
    for (const int side : SideChains(lead)) {
      const ItemId item = BestItemWithin(design_.chains.at(side), kitchen_, energy);
      if (item.level < kLowestSideLevel) continue;
      wants.push_back(item);
      energy -= kitchen_.Worth(item);
    }
    return wants;
  }

  // What may be ordered along with the lead. What drops beside the lead anyway comes first: using it
  // up is what keeps the board clear.
  std::vector<int> SideChains(const Chain& lead) {
    std::vector<int> sides = kitchen_.Goods();
    std::erase_if(
        sides, [&](int chain) { return chain == lead.id || design_.chains.at(chain).board != lead.board; });
    std::ranges::rotate(sides, sides.begin() + sideDice_() % sides.size());
    const auto sibling =
        std::ranges::find_if(sides, [&](int chain) { return kitchen_.ShareAGenerator(lead.id, chain); });
    if (sibling != sides.end()) std::iter_swap(sides.begin(), sibling);
    sides.resize(std::min(sides.size(), kMostSideItems));
    return sides;
  }

  void HandOutGifts(Level& level) const {
    const auto found = design_.gifts.find(level.number);
    if (found == design_.gifts.end()) {
      level.rewards.push_back(InTurn(design_.levelGifts, level.number));
      return;
    }
    const std::vector<Reward>& gifts = found->second;
    for (size_t i = 0; i + 1 < gifts.size(); ++i) level.orders.at(i).rewards = {gifts[i]};
    level.rewards.push_back(gifts.back());
  }

  const Design& design_;
  Kitchen kitchen_;
  std::map<int, size_t> lastLead_;
  size_t ordersComposed_ = 0;
  // The engine's sequence is fixed by the standard, unlike that of the distributions.
  std::mt19937 leadDice_{1};
  std::mt19937 sideDice_{2};
};

}  // namespace

Campaign PlanCampaign(const Design& design) {
  Planner planner(design);
  Campaign campaign;
  for (int number = 1; number <= design.LastLevel(); ++number) campaign.push_back(planner.Plan(number));
  return campaign;
}

ItemId BestItemWithin(const Chain& chain, const Kitchen& kitchen, double energy) {
  int level = chain.Levels();
  while (level > 1 && kitchen.Worth(chain.Item(level)) > energy * kOvershoot) --level;
  return chain.Item(level);
}

}  // namespace mg::content
