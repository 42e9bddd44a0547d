/*
 * Follows the daily offer of three boxes through drawing, sale, saving and renewal. The state that
 * the journeys share is the stored draw: a key and a sold mark for each slot, with a time stamp
 * that tells one day's draw from the next. A purchase has to show in that record, in the player's
 * balances and on the screen alike, so the tests check them against each other. The clock is set
 * in the options before the home screen opens and then moved on to cross noon or midnight. The
 * plain tests check the rules of depth, renewal and choice without a scene.
 */
#include "core/clock/global_timer.h"
#include "engine/text/localization.h"
#include "monetization/daily_pack/daily_pack_draw.h"
#include "monetization/packs/iap_pack_helper.h"
#include "tests/monetization/offer_test.h"

namespace mg {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class DailyPackJourney : public OfferTest {
 protected:
  static PackStaterData Draw() { return daily_pack::StoredDraw(); }
  static Pack Box(int slot) { return *IAPPackHelper::GetPack(Draw().Pack.at(slot).Key); }
  // An item that the box does not hold counts as 0, so the checks after a purchase also work for a
  // box without coins or energy: the balance must then stay as it was.
  static int Amount(const Pack& pack, std::string_view key) {
    const KeyValue* entry = FindKey(pack.Items, key);
    return entry ? entry->GetValueToInt() : 0;
  }
  bool ShowsText(std::string_view part) {
    return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(part) == 0; });
  }
};

TEST(DailyPackDraw, TheDepthOfTheDrawGrowsWithTheLevel) {
  // The rows stand in pairs on either side of a step. The panel goes from 2 to 4 candidates at
  // level 14 and to 6 at 22; the icon takes the same steps at 22 and 42.
  const struct {
    int level;
    daily_pack::Depths depths;
    int candidates;
  } cases[] = {{13, daily_pack::kPanelDepths, 2}, {14, daily_pack::kPanelDepths, 4},
               {21, daily_pack::kPanelDepths, 4}, {22, daily_pack::kPanelDepths, 6},
               {21, daily_pack::kIconDepths, 2},  {22, daily_pack::kIconDepths, 4},
               {41, daily_pack::kIconDepths, 4},  {42, daily_pack::kIconDepths, 6}};
  for (const auto& [level, depths, candidates] : cases)
    EXPECT_EQ(daily_pack::DrawDepth(level, depths), candidates) << level;
}

TEST(DailyPackDraw, TheClockRenewsAtNoonAndMidnight) {
  constexpr double kDay = 86400, kNoon = 43200;
  const double midnight = 10000 * kDay;
  EXPECT_EQ(daily_pack::RenewalTarget(midnight), midnight + kNoon);
  EXPECT_EQ(daily_pack::RenewalTarget(midnight + kNoon - 30), midnight + kNoon);
  // Noon itself already belongs to the second half of the day, so the target moves on to midnight
  // and the countdown never starts at zero.
  EXPECT_EQ(daily_pack::RenewalTarget(midnight + kNoon), midnight + kDay);
  // Fractions are cut off, not rounded: 30.6 seconds read as 30.
  EXPECT_EQ(daily_pack::CountdownText(30.6), "00:00:30");
  EXPECT_EQ(daily_pack::CountdownText(kNoon - 1), "11:59:59");
}

TEST_F(DailyPackJourney, TheBoxesAreDrawnFromThePoolsAndBoughtByTouch) {
  OpenHome(daily_pack::kFirstLevel);
  const daily_pack::Pools pools = daily_pack::CataloguePools();
  const PackStaterData draw = Draw();
  ASSERT_EQ(draw.Pack.size(), 3u);
  for (int slot = 0; slot < 3; ++slot) {
    const std::vector<std::string> firstTwo(pools[slot].begin(), pools[slot].begin() + 2);
    EXPECT_THAT(firstTwo, Contains(draw.Pack[slot].Key)) << "a low level draws from the first two";
  }

  WaitFor("DailyPack");
  Tap("DailyPack");
  const Pack box = Box(0);
  const int gold = Gold(), energy = Energy();
  Buy(box.PackID);
  CollectRewards();
  EXPECT_EQ(Gold(), gold + Amount(box, "Coin"));
  EXPECT_EQ(Energy(), energy + Amount(box, "Energy"));
  EXPECT_EQ(Bought(box.PackID), 1);
  EXPECT_FLOAT_EQ(Spent(), box.Price);
  EXPECT_TRUE(IsShown(box.PackID + "/Bought"));
  EXPECT_FALSE(CanTap("Buy_" + box.PackID)) << "a box is sold once a day";

  Restart();
  GoHome();
  EXPECT_EQ(Gold(), gold + Amount(box, "Coin")) << "what was bought is in the save";
  EXPECT_FLOAT_EQ(Spent(), box.Price);
  EXPECT_EQ(Draw().Pack[0].Value, daily_pack::kBought);
  Tap("DailyPack");
  EXPECT_TRUE(IsShown(box.PackID + "/Bought"));
  Buy(Box(1).PackID);
  CollectRewards();
  Tap(Box(2).PackID + "/Card");  // The whole box is a button too.
  WaitFor("TestPurchase/ConfirmPurchase");
  Tap("TestPurchase/ConfirmPurchase");
  RunFor(0.5);
  CollectRewards();
  EXPECT_FALSE(IsShown("DailyPackPanel")) << "nothing is left to sell today";
  EXPECT_FALSE(IsShown("DailyPack"));
}

TEST_F(DailyPackJourney, AFailedPurchaseChangesNothing) {
  Localization::SetLanguage("es");
  OpenHome(daily_pack::kFirstLevel);
  Tap("DailyPack");
  const Pack box = Box(1);
  const int gems = Gems();
  Buy(box.PackID, "FailPurchase");
  EXPECT_THAT(Texts(), Contains("La compra ha fallado: Rechazada por la tienda"))
      << "the reason is told in Spanish too";
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(Bought(box.PackID), 0);
  EXPECT_EQ(Spent(), 0);
  EXPECT_EQ(Draw().Pack[1].Value, daily_pack::kForSale);
  EXPECT_THAT(Queued(), Not(Contains(box.Items.back().Key)));
}

TEST_F(DailyPackJourney, NoonKeepsTheBoxesAndMidnightDrawsNewOnes) {
  // Two hours less a minute gives 11:59, so the options' clock starts at 10:00.
  options.now = options.now->AddSeconds(2 * 60 * 60 - 60);  // 11:59
  OpenHome(daily_pack::kFirstLevel);
  WaitFor("DailyPack");
  EXPECT_TRUE(ShowsText("00:00:")) << "under a minute to noon";
  // One box is marked as sold because a fresh draw at noon would put it back on sale; comparing
  // the packs then shows that no draw took place.
  ASSERT_TRUE(daily_pack::MarkBought(Draw().Pack[2].Key));
  const PackStaterData morning = Draw();

  RunFor(60);
  EXPECT_TRUE(ShowsText("11:5")) << "towards midnight";
  EXPECT_EQ(Draw().TimeStamp, morning.TimeStamp);
  EXPECT_EQ(Draw().Pack, morning.Pack);

  Away(12 * 60 * 60);
  RunFor(2);
  EXPECT_GT(Draw().TimeStamp, morning.TimeStamp);
  EXPECT_TRUE(daily_pack::CanBuyOne(Draw()));
  EXPECT_EQ(Draw().Pack[2].Value, daily_pack::kForSale);
  EXPECT_TRUE(IsShown("DailyPack"));
}

// The game clock stays in yesterday through the line, while the boxes belong to the wall clock's day.
TEST_F(DailyPackJourney, ALineHeldAcrossMidnightGivesTheDayOneDraw) {
  options.now = options.now->AddSeconds(14 * 60 * 60 - 10 * 60);  // 23:50
  OpenHome(daily_pack::kFirstLevel);
  const double evening = Draw().TimeStamp;
  Time::SetScale(0);
  // Twenty minutes in one frame take the wall clock from 23:50 to 00:10, while the scale of 0
  // holds the game clock still.
  RunLongFrame(20 * 60);
  RunFor(2);
  const PackStaterData night = Draw();
  EXPECT_GT(night.TimeStamp, evening) << "the button drew the new day's boxes at midnight";

  const daily_pack::Pools pools = daily_pack::CataloguePools();
  EXPECT_EQ(daily_pack::DayDraw(pools, daily_pack::kFirstLevel, daily_pack::kPanelDepths).TimeStamp,
            night.TimeStamp);
  ASSERT_TRUE(daily_pack::MarkBought(night.Pack[0].Key));
  // Asking for the day's draw again must return the stored one with its sold mark; a second draw
  // for the same day would offer the sold box anew.
  const PackStaterData again = daily_pack::DayDraw(pools, daily_pack::kFirstLevel, daily_pack::kPanelDepths);
  EXPECT_EQ(again.Pack.at(0), (KeyValue{night.Pack[0].Key, daily_pack::kBought}));
}

TEST_F(DailyPackJourney, ALevelFourPlayerHasNoButtonAndTwoSalesMakeThePlainestThird) {
  OpenHome(4);
  EXPECT_FALSE(IsShown("DailyPack"));

  // The first two pools hold nothing but sales, so each draw has two of them. At level 30 the
  // depth would allow "f" as well, yet the third slot must take the first key of its pool. Twenty
  // rounds are there because the draw is random.
  const daily_pack::Pools pools{{{"a_sale", "b_sale"}, {"c_sale", "d_sale"}, {"e", "f"}}};
  for (int draw = 0; draw < 20; ++draw)
    EXPECT_EQ(daily_pack::ResetPackage(pools, 30, daily_pack::kPanelDepths).Pack.at(2).Key, "e");
}

}  // namespace
}  // namespace mg
