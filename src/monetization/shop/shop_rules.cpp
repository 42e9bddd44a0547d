/*
 * Holds the shop's rules apart from its views: level bands, claims by day, prices, and the drawing
 * and ageing of the item offers. A claim is stored as a day of the year and compared with today's.
 * DrawFreebies sorts the rows that the level allows into pools by kind of payment and fills the
 * slots from them, while AreFreebiesStale tells when their time is up.
 */
#include "monetization/shop/shop_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/host/host.h"
#include "engine/host/prefs.h"
#include "engine/host/random.h"

namespace mg {

std::optional<KeyValue> ShopItemConfig::GetCost(std::string_view costType) const {
  if (const KeyValue* entry = FindKey(Cost, costType)) return *entry;
  return std::nullopt;
}

int ShopItemConfig::Price(std::string_view costType) const {
  const std::optional<KeyValue> cost = GetCost(costType);
  // A cost that is not listed and one that is not a number both give 0.
  return cost ? TryParseInt(cost->Value).value_or(0) : 0;
}

namespace shop {
namespace {

constexpr int kMiddleBandLevel = 14, kLateBandLevel = 32;
constexpr int kFirstEnergyPrice = 5, kMostEnergyPrice = 320;
constexpr int kNoon = 12;
// The coin offers try so many draws in all to avoid the types already taken.
constexpr int kCoinDrawBudget = 99;

using Pool = std::vector<const ShopItemConfig*>;

const ShopItemConfig* TakeRandom(Pool& pool) {
  if (pool.empty()) return nullptr;
  const auto picked = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
  const ShopItemConfig* row = *picked;
  // Taking the row out of the pool keeps a later call from picking it again.
  pool.erase(picked);
  return row;
}

}  // namespace

Band BandOf(int level) {
  // Each limit belongs to the band above it: level 13 is Starter, 14 to 31 are Middle, and 32 is
  // Late.
  if (level < kMiddleBandLevel) return Band::Starter;
  return level < kLateBandLevel ? Band::Middle : Band::Late;
}

int TodayOfYear() { return Host::Current().Clock().Now().DayOfYear(); }

// The default of -1 is no day of the year, so a key never stored reads as unclaimed.
bool IsClaimedToday(std::string_view key) { return Prefs::GetInt(key, -1) == TodayOfYear(); }

void MarkClaimedToday(std::string_view key) { Prefs::SetInt(key, TodayOfYear()); }

int EnergyGemPrice(int purchasesToday) {
  int price = kFirstEnergyPrice;
  // Doubles from 5 to 10, 20 and so on, reaching 320 after six purchases. The price check then
  // ends the loop, so a large count cannot overflow.
  for (int i = 0; i < purchasesToday && price < kMostEnergyPrice; ++i) price *= 2;
  return std::min(price, kMostEnergyPrice);
}

int BoxPrice(int baseCost, int bought) { return baseCost + kBoxPriceStep * std::max(0, bought); }

int GemsAt(float t, int maxGems) {
  if (maxGems <= 0) return 0;
  const float chosen = std::floor(std::clamp(t, 0.f, 1.f) * static_cast<float>(maxGems));
  // At least one gem is chosen: of 5 gems, t = 0.5 gives 2 and t = 0 gives 1.
  return std::clamp(static_cast<int>(chosen), 1, maxGems);
}

FreebieOffers DrawFreebies(const std::vector<ShopItemConfig>& table, int level,
                           const std::function<bool(const ShopItemConfig&)>& isWanted) {
  Pool videos, gems, coins;
  for (const ShopItemConfig& row : table) {
    // A row that passes can land in several pools, since the three tests are independent.
    if (row.LevelThreshold > level) continue;
    if (row.Ads == 1) videos.push_back(&row);
    if (row.GetCost("Coin")) coins.push_back(&row);
    if (row.GetCost("Gem")) gems.push_back(&row);
  }
  Pool wanted;
  std::ranges::copy_if(gems, std::back_inserter(wanted),
                       [&](const ShopItemConfig* row) { return isWanted(*row); });

  FreebieOffers offers;
  std::vector<int> takenTypes;
  const auto take = [&](int slot, const ShopItemConfig* row) {
    if (!row) return;
    offers[slot] = *row;
    takenTypes.push_back(row->Type_ID);
  };
  take(0, videos.empty() ? nullptr : Random::Pick(videos));
  // Wanted rows first; once they run out, the rest of the gem pool fills in.
  for (const int slot : {1, 2}) {
    const ShopItemConfig* row = TakeRandom(wanted.empty() ? gems : wanted);
    // Wanted rows are in the gem pool as well, so the row leaves both; otherwise the second gem
    // slot could offer it again.
    std::erase(gems, row);
    std::erase(wanted, row);
    take(slot, row);
  }
  int draws = 0;
  for (const int slot : {3, 4, 5}) {
    if (coins.empty()) break;
    const ShopItemConfig* row = nullptr;
    do {
      row = Random::Pick(coins);
      // The count runs on across the three slots. Once the budget is spent, a slot keeps its first
      // pick, even of a type already taken.
      ++draws;
    } while (std::ranges::count(takenTypes, row->Type_ID) > 0 && draws < kCoinDrawBudget);
    take(slot, row);
  }
  return offers;
}

bool AreFreebiesStale(DateTime drawn, DateTime now) {
  if (drawn.DayOfYear() != now.DayOfYear()) return true;
  // Offers drawn at 9 go stale at 12, while those drawn at 13 last until the day changes.
  return drawn.Hour() < kNoon && now.Hour() >= kNoon;
}

}  // namespace shop
}  // namespace mg
