#include "core/rewards/lucky_gift.h"
#include "monetization/lucky_gift/ingame_lucky_gift.h"
#include "tests/monetization/offer_test.h"

namespace mg {
namespace {

using testing::Contains;
using testing::Not;

class LuckyGiftJourney : public OfferTest {};

TEST_F(LuckyGiftJourney, TheRollPaysByItsThresholds) {
  OpenBoardAt(8);
  const struct {
    int roll;
    const char* key;
    int least, most;
  } cases[] = {{14, "Gem", 3, 5}, {15, "Coin", 80, 119}, {94, "Energy", 18, 22}, {95, "209_4_1", 1, 1}};
  for (const auto& [roll, key, least, most] : cases) {
    for (int draw = 0; draw < 20; ++draw) {
      const KeyValue reward = LuckyGiftReward(roll, kFreeGiftOdds);
      EXPECT_EQ(reward.Key, key) << roll;
      EXPECT_THAT(reward.GetValueToInt(), testing::AllOf(testing::Ge(least), testing::Le(most))) << roll;
    }
  }
}

TEST_F(LuckyGiftJourney, TheBoardGiftPaysTheTimeSkipFirstAndKeepsAwayForItsCoolDown) {
  OpenBoardAt(8);
  WaitFor("LuckyGift", 3);
  Tap("LuckyGift");
  SkipVideo();
  EXPECT_THAT(Queued(), Not(Contains("209_4_1"))) << "a video closed early pays nothing";
  EXPECT_EQ(Prefs::GetInt("first_lucky_gift"), 0);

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
  const int before = static_cast<int>(Queued().size());
  Tap("LuckyGiftPopup/LuckyGift");
  WatchVideo();
  CollectRewards();
  EXPECT_EQ(static_cast<int>(Queued().size()), before + 1);
  EXPECT_FALSE(IsShown("LuckyGiftPopup"));
}

}  // namespace
}  // namespace mg
