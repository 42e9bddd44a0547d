// The record of one placement's views across a clock set a year back: the last view then seems to lie in the
// future, and its cooldown must still end.
#include "monetization/ads/ads_data.h"
#include "tests/support/base_test.h"

namespace mg {
namespace {

class AdsDataTest : public HostTest {};

TEST_F(AdsDataTest, AViewBeforeTheClockWasSetBackWaitsOneCooldownAtMost) {
  const AdsSetting setting{.adsName = "Chest", .adsQuota = 5, .adsCooldown = 60};
  AdsData views{.adsName = "Chest"};
  views.OnShowAds();
  host->Clock().Advance(-365 * 86400.0);
  EXPECT_EQ(views.GetAdsCooldownSecond(setting), 60);
  EXPECT_TRUE(views.HasCooldown(setting));
  host->Clock().Advance(61);
  EXPECT_FALSE(views.HasCooldown(setting));
  EXPECT_EQ(views.GetAdsCooldownSecond(setting), 0);
}

}  // namespace
}  // namespace mg
