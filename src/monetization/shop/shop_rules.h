// The shop's rules that need no scene: which level band a player is in, which daily rows count as claimed,
// what a box or a load of energy costs, and how the item offers are drawn and when they go stale.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/key_value.h"
#include "engine/host/wall_clock.h"

namespace mg {

// One row of "Shop_Item_Config": an item offer, its prices and where it may stand.
struct ShopItemConfig {
  std::string ID;
  std::vector<KeyValue> Cost;  // "Coin" or "Gem" to the price
  int Ads = 0;                 // 1: it may fill the video slot
  int Type_ID = 0;
  int LevelThreshold = 0;
  int Limit = 0;

  // A copy of the price in that currency, or none.
  std::optional<KeyValue> GetCost(std::string_view costType) const;
  // The price as a number; 0 when there is none or it is not a number.
  int Price(std::string_view costType) const;

  bool operator==(const ShopItemConfig&) const = default;
  RECORD(ID, Cost, Ads, Type_ID, LevelThreshold, Limit)
};

namespace shop {

// The shop's rows change with the player's level: below 14, from 14 to 31, and from 32.
enum class Band { Starter, Middle, Late };
Band BandOf(int level);

// A daily row keeps the day of the year of its last claim under its own name. Only the day is compared, so
// a claim on the same day a year ago counts as today's.
int TodayOfYear();
bool IsClaimedToday(std::string_view key);
void MarkClaimedToday(std::string_view key);
// The daily rows that other screens read: the free supply, and the energy chest that every band offers
// first, which the board's shop badge follows with the free supply; then the late band's second chest.
inline constexpr char kFreeSupply[] = "Get_Free";
inline constexpr char kEnergyChest[] = "Ad_EnergyChest";
inline constexpr char kSecondEnergyChest[] = "Ad_EnergyChest_2_22";

// 100 energy for gems: 5 at first, doubling with each purchase of the day, and never more than 320.
inline constexpr int kEnergyForGems = 100;
int EnergyGemPrice(int purchasesToday);

// The coins that a box costs after so many of its kind were bought.
inline constexpr int kBoxPriceStep = 15;
int BoxPrice(int baseCost, int bought);

// How many gems a slider at `t` (0 to 1) chooses out of `maxGems`: never fewer than one, nor more than all.
inline constexpr int kCoinsPerGem = 25;
inline constexpr int kMostGemsExchanged = 1000;
int GemsAt(float t, int maxGems);

// The item offers: slot 0 for a video, 1 and 2 for gems, 3 to 5 for coins.
inline constexpr int kFreebieSlots = 6;
enum class Payment { Coins = 0, Gems = 1, Video = 2 };
inline constexpr std::array<Payment, kFreebieSlots> kSlotPayments{
    Payment::Video, Payment::Gems, Payment::Gems, Payment::Coins, Payment::Coins, Payment::Coins};
// A slot that its pool cannot fill stays empty.
using FreebieOffers = std::array<std::optional<ShopItemConfig>, kFreebieSlots>;
// `isWanted` tells which items the current orders still need; gem offers favour their rows.
FreebieOffers DrawFreebies(const std::vector<ShopItemConfig>& table, int level,
                           const std::function<bool(const ShopItemConfig&)>& isWanted);
// Whether offers drawn at `drawn` are due to be drawn anew at `now`: on another day of the year, or when the
// draw was made before noon and it is noon or later now.
bool AreFreebiesStale(DateTime drawn, DateTime now);

}  // namespace shop
}  // namespace mg
