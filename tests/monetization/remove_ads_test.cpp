/*
 * Plays the ad-removal offer as a journey from the home screen: a watched video buys a spell
 * without ads, and a daily popup leads to the same panel. The first test follows the remaining
 * seconds through an early close, a full view, a restart and the end of the spell. The second
 * moves the clock by whole days to separate the popup's daily limit from its rule for payers.
 */
#include "monetization/remove_ads/remove_ads.h"
#include "core/bus/message_manager.h"
#include "monetization/ads/ad_exemptions.h"
#include "tests/monetization/offer_test.h"

namespace mg {
namespace {

using testing::Contains;
using testing::HasSubstr;

class RemoveAdsJourney : public OfferTest {};

TEST_F(RemoveAdsJourney, TheVideoHoldsInterstitialsBackForHalfAnHour) {
  OpenHome(2);
  Tap("RemoveAds");
  WaitFor("RemoveAdsPanel/Watch");
  EXPECT_THAT(Texts(), Contains(HasSubstr("30")));
  Tap("RemoveAdsPanel/Watch");
  SkipVideo();
  EXPECT_EQ(AdFreeSecondsLeft(), 0) << "a video closed early changes nothing";

  WaitFor("RemoveAdsPanel/Watch");
  Tap("RemoveAdsPanel/Watch");
  WatchVideo();
  EXPECT_FALSE(IsShown("RemoveAdsPanel"));
  EXPECT_NEAR(AdFreeSecondsLeft(), kAdFreeMinutes * 60, 70);
  RunFor(0.5);
  const Rect countdown = Find("RemoveAdsSlot/Timer").WorldRect();
  const Rect tile = Find("RemoveAds").WorldRect();
  EXPECT_GE(countdown.min.y, tile.max.y - 8) << "the countdown hangs below the tile, clear of its caption";
  EXPECT_LT(countdown.min.y, tile.max.y + 20);
  Restart();
  EXPECT_GT(AdFreeSecondsLeft(), 0);
  // With thirty minutes the check above accepts up to 1800 + 70 seconds, so 1870 seconds away
  // outlasts even the longest spell it lets through.
  Away(kAdFreeMinutes * 60 + 70);
  EXPECT_EQ(AdFreeSecondsLeft(), 0);
}

TEST_F(RemoveAdsJourney, ThePopupComesOnceADayAndNeverToAPayer) {
  OpenHome(2);
  RemoveAdsPopup::OfferOnceADay();
  WaitFor("RemoveAdsPopup/Continue");
  Tap("RemoveAdsPopup/Continue");
  WaitFor("RemoveAdsPanel/Close");
  Tap("RemoveAdsPanel/Close");
  RunFor(0.5);
  RemoveAdsPopup::OfferOnceADay();
  RunFor(0.5);
  EXPECT_FALSE(IsShown("RemoveAdsPopup"));

  Away(24 * 60 * 60);
  RemoveAdsPopup::OfferOnceADay();
  WaitFor("RemoveAdsPopup/Close");
  Tap("RemoveAdsPopup/Close");
  RunFor(0.5);

  Prefs::SetFloat(kTotalSpentKey, 0.99f);
  Broadcast(Msg::OnDataChange);
  RunFrames(2);
  EXPECT_FALSE(IsShown("RemoveAds"));
  // Another day passes so that the daily limit cannot be what keeps the popup away; only the
  // spending is left to explain it.
  Away(24 * 60 * 60);
  RemoveAdsPopup::OfferOnceADay();
  RunFor(0.5);
  EXPECT_FALSE(IsShown("RemoveAdsPopup"));
}

}  // namespace
}  // namespace mg
