/*
 * Checks the shop's pure rules for prices, level bands, the gem slider, the age of offers and the
 * draw of the six item slots, without opening a shop. Rows are built in memory and handed to the
 * draw together with a player level and a test for wanted rows. Slot 0 takes a video row, slots 1
 * and 2 gem rows, and slots 3 to 5 coin rows. Since draws vary, the tests on full tables repeat
 * them and assert only what must hold for each result.
 */
#include "monetization/shop/shop_rules.h"

#include "tests/support/base_test.h"

namespace mg {
namespace {

using shop::Band;
using testing::Each;
using testing::Not;

class ShopRules : public HostTest {};

ShopItemConfig Row(std::string id, int type, std::vector<KeyValue> cost, int ads = 0, int level = 1) {
  return {.ID = std::move(id),
          .Cost = std::move(cost),
          .Ads = ads,
          .Type_ID = type,
          .LevelThreshold = level,
          .Limit = 3};
}

// Each of the eight types gets a coin-only row and a row that has a video and both prices, so all
// 16 rows can fill a coin slot but only the eight "_1_3" rows can fill a video or gem slot.
std::vector<ShopItemConfig> FullTable() {
  std::vector<ShopItemConfig> table;
  for (int type = 1; type <= 8; ++type) {
    const std::string chain = std::to_string(type);
    table.push_back(Row(chain + "_1_2", type, {{"Coin", "16"}}));
    table.push_back(Row(chain + "_1_3", type, {{"Coin", "32"}, {"Gem", "2"}}, 1));
  }
  return table;
}

TEST_F(ShopRules, EnergyDoublesWithEachPurchaseOfTheDayUpToItsCap) {
  // The price is 5 doubled once per purchase: after six it is 5 * 64 = 320, and the seventh and
  // later ones leave it there.
  const int expected[] = {5, 10, 20, 40, 80, 160, 320, 320, 320};
  for (int bought = 0; bought < std::ssize(expected); ++bought)
    EXPECT_EQ(shop::EnergyGemPrice(bought), expected[bought]) << bought << " bought today";
}

TEST_F(ShopRules, BoxesRiseByFifteenCoinsAndLevelsFallIntoBands) {
  EXPECT_EQ(shop::BoxPrice(60, 0), 60);
  EXPECT_EQ(shop::BoxPrice(60, 1), 75);
  EXPECT_EQ(shop::BoxPrice(60, 9), 195);
  const struct {
    int level;
    Band band;
  } bands[] = {
      {1, Band::Starter}, {13, Band::Starter}, {14, Band::Middle}, {31, Band::Middle}, {32, Band::Late}};
  for (const auto& [level, band] : bands) EXPECT_EQ(shop::BandOf(level), band) << "level " << level;
}

TEST_F(ShopRules, TheSliderChoosesFromOneGemToAll) {
  // The share is scaled and held between one gem and all of them: 0.0004 of 1000 is 0.4 and still
  // gives 1, while 1.5 of 10 gives 10. Owning no gems is the exception to the minimum of one and
  // gives 0.
  const struct {
    float t;
    int most, gems;
  } cases[] = {{0, 1000, 1}, {0.0004f, 1000, 1}, {1.f / 1000, 1000, 1}, {0.5f, 1000, 500}, {1, 1000, 1000},
               {1, 1, 1},    {0, 1, 1},          {1.f / 3, 3, 1},       {-0.5f, 10, 1},    {1.5f, 10, 10},
               {0.7f, 0, 0}};
  for (const auto& [t, most, gems] : cases) EXPECT_EQ(shop::GemsAt(t, most), gems) << t << " of " << most;
}

TEST_F(ShopRules, OffersGoStaleAtNoonAndAtTheNextDay) {
  // Each day has two halves that meet at 12:00, and an offer lives only in the half it was drawn
  // in. Age does not matter: 11.99 to 12.01 is stale after about a minute, while 0 to 11.9 is
  // still fresh.
  const DateTime day{2027, 3, 1};
  const auto at = [&](double hours) { return day.AddSeconds(hours * kSecondsPerHour); };
  const struct {
    double drawn, now;
    bool stale;
  } cases[] = {
      {11.5, 11.99, false}, {11.5, 12, true},    {12.5, 23.99, false}, {12.5, 24.1, true},
      {0, 11.9, false},     {23.9, 24.05, true}, {11.99, 12.01, true},
  };
  for (const auto& [drawn, now, stale] : cases)
    EXPECT_EQ(shop::AreFreebiesStale(at(drawn), at(now)), stale) << drawn << "h, then " << now << "h";
  EXPECT_FALSE(shop::AreFreebiesStale(DateTime{2026, 3, 1, 13}, at(14))) << "only the day of the year counts";
}

TEST_F(ShopRules, TheDrawFillsEachSlotFromItsPoolAndAvoidsTakenTypes) {
  const std::vector<ShopItemConfig> table = FullTable();
  for (int round = 0; round < 40; ++round) {
    const shop::FreebieOffers offers = shop::DrawFreebies(table, 5, [](const auto&) { return false; });
    ASSERT_THAT(offers, Each(Not(std::nullopt)));
    EXPECT_EQ(offers[0]->Ads, 1);
    EXPECT_NE(offers[1]->ID, offers[2]->ID) << "two different gem rows";
    for (int slot : {1, 2}) EXPECT_TRUE(offers[slot]->GetCost("Gem"));
    std::vector<int> types;
    for (const auto& offer : offers) types.push_back(offer->Type_ID);
    // The list holds the types of all six slots, so a count of 1 means a coin slot differs from
    // the video and gem slots too. Eight types for six slots make that possible in every round.
    for (int slot : {3, 4, 5}) {
      EXPECT_TRUE(offers[slot]->GetCost("Coin"));
      EXPECT_EQ(std::ranges::count(types, offers[slot]->Type_ID), 1) << "slot " << slot << " repeats a type";
    }
  }
}

TEST_F(ShopRules, GemOffersFavourWhatTheOrdersNeed) {
  const std::vector<ShopItemConfig> table = FullTable();
  // The set is captured by value, because the returned predicate outlives the parameter.
  const auto wanted = [](std::set<std::string> ids) {
    return [ids](const ShopItemConfig& row) { return ids.contains(row.ID); };
  };
  for (int round = 0; round < 30; ++round) {
    const shop::FreebieOffers offers = shop::DrawFreebies(table, 5, wanted({"2_1_3", "4_1_3", "6_1_3"}));
    for (int slot : {1, 2})
      EXPECT_THAT((std::set<std::string>{"2_1_3", "4_1_3", "6_1_3"}), testing::Contains(offers[slot]->ID));

    const shop::FreebieOffers one = shop::DrawFreebies(table, 5, wanted({"4_1_3"}));
    ASSERT_TRUE(one[1] && one[2]) << "a single wanted row leaves room for another from the whole pool";
    EXPECT_TRUE(one[1]->ID == "4_1_3" || one[2]->ID == "4_1_3");
    EXPECT_NE(one[1]->ID, one[2]->ID);
  }
}

TEST_F(ShopRules, PoolsThatFallShortLeaveTheirSlotsEmpty) {
  // At level 5 the video row, which needs level 20, drops out of the gem pool as well. That leaves
  // one gem row for two slots, which must not repeat, and one coin row for three slots, which may.
  const std::vector<ShopItemConfig> table{Row("2_1_3", 2, {{"Gem", "2"}}), Row("3_1_2", 3, {{"Coin", "16"}}),
                                          Row("5_1_3", 5, {{"Gem", "2"}}, 1, 20)};
  const shop::FreebieOffers offers = shop::DrawFreebies(table, 5, [](const auto&) { return false; });
  EXPECT_FALSE(offers[0]) << "the only video row is above the player's level";
  EXPECT_EQ(offers[1]->ID, "2_1_3");
  EXPECT_FALSE(offers[2]);
  for (int slot : {3, 4, 5})
    EXPECT_EQ(offers[slot]->ID, "3_1_2") << "coin rows may repeat once types run out";
  EXPECT_THAT(shop::DrawFreebies({}, 5, [](const auto&) { return false; }), Each(std::nullopt));
}

}  // namespace
}  // namespace mg
