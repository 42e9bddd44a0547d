/*
 * Plays every roll of the lucky gift's odds tables against the shares they should pay, then plays
 * the gifts themselves by touches in the running game. The journeys tap the gift, close or watch
 * the test ad, and read the outcome from the queue of items, the saved prefs and what is on
 * screen.
 */
#include <map>

#include "core/rewards/lucky_gift.h"
#include "monetization/lucky_gift/ingame_lucky_gift.h"
#include "tests/monetization/offer_test.h"

namespace mg {
namespace {

using testing::Contains;
using testing::Not;

class LuckyGiftJourney : public OfferTest {};

// Every roll of each table: how many of the hundred give each reward, and how much.
TEST_F(LuckyGiftJourney, EachTablePaysItsShareOfTheRolls) {
  OpenBoardAt(8);
  struct Share {
    const char* key;
    int rolls, least, most;
  };
  const struct {
    const char* name;
    const LuckyGiftOdds& odds;
    std::vector<Share> shares;
  } tables[] = {
      {"video",
       kVideoGiftOdds,
       {{"Gem", 15, 3, 5}, {"Coin", 40, 80, 119}, {"Energy", 40, 18, 21}, {"209_4_1", 5, 1, 1}}},
      {"gems", kGemGiftOdds, {{"Coin", 45, 80, 119}, {"Energy", 45, 18, 21}, {"209_4_1", 10, 1, 1}}},
      {"free",
       kFreeGiftOdds,
       {{"Gem", 15, 3, 5}, {"Coin", 40, 80, 119}, {"Energy", 40, 18, 22}, {"209_4_1", 5, 1, 1}}},
  };
  for (const auto& table : tables) {
    std::map<std::string, int> rolls;
    for (int roll = 0; roll < 100; ++roll) {
      const KeyValue reward = LuckyGiftReward(roll, table.odds);
      ++rolls[reward.Key];
      const auto share = std::ranges::find(table.shares, reward.Key, &Share::key);
      // The assertion has to stop the test here: for a key the table does not list, share is the
      // end iterator and the next check would read through it.
      ASSERT_NE(share, table.shares.end()) << table.name << " pays " << reward.Key << " at " << roll;
      EXPECT_THAT(reward.GetValueToInt(), testing::AllOf(testing::Ge(share->least), testing::Le(share->most)))
          << table.name << " at " << roll;
    }
    // A listed reward that never came up counts as 0, since operator[] adds the missing key, and
    // so fails against its share.
    for (const Share& share : table.shares)
      EXPECT_EQ(rolls[share.key], share.rolls) << table.name << " " << share.key;
  }
}

TEST_F(LuckyGiftJourney, TheBoardGiftPaysTheTimeSkipFirstAndKeepsAwayForItsCoolDown) {
  OpenBoardAt(8);
  WaitFor("LuckyGift", 3);
  Tap("LuckyGift");
  SkipVideo();
  EXPECT_THAT(Queued(), Not(Contains("209_4_1"))) << "a video closed early pays nothing";
  EXPECT_EQ(Prefs::GetInt("first_lucky_gift"), 0);

  // The unpaid gift left the pref at 0, so this one is still the first that pays.
  WaitFor("LuckyGift", 3);
  Tap("LuckyGift");
  WatchVideo();
  CollectRewards();
  EXPECT_THAT(Queued(), Contains("209_4_1")) << "the first gift of all";
  EXPECT_EQ(Prefs::GetInt("first_lucky_gift"), 1);

  RunFor(IngameLuckyGift::kShowingSeconds + 2);
  EXPECT_FALSE(IsShown("LuckyGift"));
  Restart();
  EnterBoard();
  RunFor(3);
  EXPECT_FALSE(IsShown("LuckyGift")) << "the cool-down outlasts a restart";
  EXPECT_THAT(Queued(), Contains("209_4_1"));
  Away(30 * 60);
  EXPECT_TRUE(driver().WaitUntil([&] { return IsShown("LuckyGift"); }, 3));
}

TEST_F(LuckyGiftJourney, TheHomeGiftComesFromLevelFive) {
  OpenHome(5);
  RunFor(11);
  WaitFor("LuckyGiftPopup/LuckyGift");
  // Only the growth by one is checked, so it does not matter which item the gift queues.
  const int before = static_cast<int>(Queued().size());
  Tap("LuckyGiftPopup/LuckyGift");
  WatchVideo();
  CollectRewards();
  EXPECT_EQ(static_cast<int>(Queued().size()), before + 1);
  EXPECT_FALSE(IsShown("LuckyGiftPopup"));
}

}  // namespace
}  // namespace mg
