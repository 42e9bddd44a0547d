/*
 * Climbs the relax corner's ladder of video rewards and checks what each step pays, when the
 * buttons change and how the ladder scrolls. The journeys open the panel by touch, or through Open
 * when they need its fields, and watch or close the test ad. How far the player has climbed is
 * read from the controller's static index, which outlives the panel. Timed checks stand just
 * before and just after a change, so added waits shift their meaning.
 */
#include "core/helpers/tool_helper.h"
#include "engine/draw/image.h"
#include "engine/host/settings.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "meta/rewards/reward_element.h"
#include "monetization/ads/ads_controller.h"
#include "monetization/ads/rewarded_video.h"
#include "monetization/relax/relax_corner_controller.h"
#include "monetization/relax/relax_reward_element.h"
#include "tests/monetization/offer_test.h"

namespace mg {
namespace {

class RelaxCornerJourney : public OfferTest {
 protected:
  // Needs no panel, so it can be asked after a restart or once the panel is destroyed.
  static int Climbed() { return RelaxCornerController::CurrentRewardIndex(); }
  void WatchStep() {
    // The longer wait leaves room for the pause between one step and the next.
    WaitFor("RelaxCorner/Watch", 30);
    Tap("RelaxCorner/Watch");
    WatchVideo();
    CollectRewards();
  }
};

TEST_F(RelaxCornerJourney, EachVideoPaysTheNextStepUntilMidnight) {
  OpenBoardAt(8);
  Data().SetEnergy(50);
  WaitFor("Relax");
  Tap("Relax");
  WatchStep();
  EXPECT_EQ(Energy(), 50 + 15) << "the first step";
  EXPECT_EQ(Climbed(), 1);
  const int gold = Gold();
  WatchStep();
  EXPECT_EQ(Gold(), gold + 30) << "the second step";

  WaitFor("RelaxCorner/Watch", 30);
  Tap("RelaxCorner/Watch");
  SkipVideo();
  EXPECT_EQ(Climbed(), 2) << "a video closed early counts for nothing";
  EXPECT_EQ(Gems(), 100);

  const int paid = Gold();
  Restart();
  RunFor(3);
  EXPECT_EQ(Climbed(), 2) << "the ladder is kept";
  EXPECT_EQ(Gold(), paid) << "and so is what it paid";
  // Taken from the clock at this moment, so the journey passes midnight at whatever hour it runs.
  Away(ToolHelper::GetSecondsLeft(0, 0, 1));
  RunFor(1);
  EXPECT_EQ(Climbed(), 0) << "and starts again at midnight";
}

TEST_F(RelaxCornerJourney, AWatchedStepIsPaidWhenThePanelClosesDuringTheWait) {
  OpenBoardAt(8);
  Data().SetEnergy(50);
  Tap("Relax");
  WaitFor("RelaxCorner/Watch", 30);
  Tap("RelaxCorner/Watch");
  WaitFor("TestAd/Continue");
  Tap("TestAd/Continue");
  // No frame is run between Continue and this, so the panel is gone before the half second in
  // which the step is paid.
  Find("RelaxCorner").Destroy();
  RunFor(0.5);
  EXPECT_EQ(Energy(), 50 + 15);
  EXPECT_EQ(Climbed(), 1);
}

// The next video may be loaded by the grant; the panel shows the wait until it is set up a moment later.
TEST_F(RelaxCornerJourney, AStepPaidShowsTheWaitAndThePanelIsSetUpAMomentLater) {
  OpenBoardAt(8);
  Tap("Relax");
  WaitFor("RelaxCorner/Watch", 30);
  RelaxCornerController& panel = *FindObject<RelaxCornerController>();
  const float climbedNone = panel.progressBar->fillAmount;
  Tap("RelaxCorner/Watch");
  WaitFor("TestAd/Continue");
  Tap("TestAd/Continue");
  // Stops as soon as the step counts, to catch the panel before it is set up again.
  RunUntil([] { return Climbed() == 1; });
  // With a video ready, the wait shown below cannot be put down to a missing one.
  ASSERT_TRUE(IsVideoReady());
  EXPECT_FALSE(panel.watchAdsBtn->IsActive());
  EXPECT_TRUE(panel.waitBtn->IsActive());
  RunFor(0.1);
  EXPECT_EQ(panel.progressBar->fillAmount, climbedNone) << "not yet set up again";
  // The two short runs bracket the change: it comes later than 0.1 and no later than about 0.2
  // seconds after the step.
  RunFor(0.1);
  EXPECT_TRUE(panel.watchAdsBtn->IsActive());
  EXPECT_GT(panel.progressBar->fillAmount, climbedNone);
}

TEST_F(RelaxCornerJourney, BeyondTheLastStepNothingIsPaid) {
  OpenBoardAt(8);
  AdsData& record = AdsController::Instance()->GetAdsDataByName(RelaxCornerController::adsName);
  record.adsCount = RelaxCornerController::kSteps;
  // Stamped with the present time, so the full count belongs to today and is not dropped as an
  // earlier day's.
  record.adsTimeStamp = ToolHelper::ConvertToUnixTimeNow();
  Tap("Relax");
  RunFor(1);
  EXPECT_TRUE(IsShown("RelaxCorner/ComeBackLater"));
  EXPECT_FALSE(IsShown("RelaxCorner/Watch"));

  const int gold = Gold(), gems = Gems(), energy = Energy();
  // Called directly, as there is no Watch button left to lead here.
  RelaxCornerController::OnEarnReward();
  RunFor(1);
  EXPECT_FALSE(IsShown("RewardPopup"));
  EXPECT_EQ(std::tuple(Gold(), Gems(), Energy()), std::tuple(gold, gems, energy));
}

// Opened with a video, which then goes: the buttons follow at the eighth second and every seventh after it.
TEST_F(RelaxCornerJourney, TheButtonsFollowTheVideoAtTheEighthSecondAndEverySeventhAfter) {
  OpenBoardAt(8);
  // The video has to be there before the panel opens, or the panel would start on the wait button.
  RunUntil(IsVideoReady);
  RelaxCornerController& panel = RelaxCornerController::Open();
  RunFrames(1);
  ASSERT_TRUE(panel.watchAdsBtn->IsActive());
  Settings::Overlay(R"({"sandbox": {"rewarded": "fail"}})");
  RunFor(7.5);
  EXPECT_TRUE(panel.watchAdsBtn->IsActive()) << "not yet looked at again";
  RunFor(1);
  EXPECT_TRUE(panel.waitBtn->IsActive()) << "at the eighth second";
  Settings::Overlay(R"({"sandbox": {"rewarded": ""}})");
  RunUntil(IsVideoReady);
  // Runs from 8.5 to 14.4 seconds after opening, plus the time the video took to load. That load
  // must stay under about half a second, or this check would slip past the look at the fifteenth,
  // which is 8 + 7.
  RunFor(14.5 - 8.5 - 0.1);
  EXPECT_TRUE(panel.waitBtn->IsActive());
  RunFor(1);
  EXPECT_TRUE(panel.watchAdsBtn->IsActive()) << "at the fifteenth";
}

TEST_F(RelaxCornerJourney, TheEndOfTheCoolDownShowsWatchAndThenSetsThePanelUpAgain) {
  OpenBoardAt(8);
  AdsController::Instance()->OnWatchAdsCompleted(RelaxCornerController::adsName);
  RelaxCornerController& panel = RelaxCornerController::Open();
  RunFor(1);
  ASSERT_TRUE(panel.rewardCountDownText->node().Parent()->IsActive());
  // Scrolled to the end first, so that an offset of 0 at the close proves a new set-up and not a
  // ladder nobody moved.
  panel.rewardScroll->SetOffset(panel.rewardScroll->MaxOffset());
  Away(AdsController::Instance()->GetAdsCooldownSecond(RelaxCornerController::adsName) + 1);
  // The change comes in two stages: the text turns to "Watch" first, and its parent is hidden only
  // with the set-up in the run after.
  RunFor(1.1);
  EXPECT_EQ(panel.rewardCountDownText->GetText(), "Watch");
  RunFor(1.2);
  EXPECT_FALSE(panel.rewardCountDownText->node().Parent()->IsActive());
  EXPECT_EQ(panel.rewardScroll->Offset(), 0) << "the ladder is shown afresh";
}

// Opened on its first steps, the ladder shows whole steps and an arrow to the rest; the arrows turn its pages
// and each goes once there is nothing more its way.
TEST_F(RelaxCornerJourney, TheLadderShowsWholeStepsAndArrowsWhereThereIsMore) {
  OpenBoardAt(8);
  RelaxCornerController& panel = RelaxCornerController::Open();
  RunFor(1);
  const Rect view = panel.rewardScroll->node().WorldRect();
  const auto cutSteps = [&] {
    std::vector<int> cut;
    for (const Ref<RelaxRewardElement>& step : panel.activeElements) {
      const Rect cell = step->cell->node().WorldRect();
      // A step counts as cut when it is partly in view. Steps wholly outside do not overlap the
      // view and are left out.
      if (view.Overlaps(cell) && !view.Contains(cell)) cut.push_back(step->index);
    }
    return cut;
  };
  EXPECT_THAT(cutSteps(), testing::IsEmpty());
  EXPECT_TRUE(CanTap("RelaxCorner/ScrollOn")) << "more steps lie to the right";
  EXPECT_FALSE(IsShown("RelaxCorner/ScrollBack"));
  Tap("RelaxCorner/ScrollOn");
  RunFor(0.2);
  EXPECT_THAT(cutSteps(), testing::IsEmpty()) << "a page on";
  EXPECT_TRUE(CanTap("RelaxCorner/ScrollBack"));
  // No more pages than steps are turned, so an arrow that never goes ends in the failed check
  // below and not in an endless loop.
  for (int page = 0; page < RelaxCornerController::kSteps && IsShown("RelaxCorner/ScrollOn"); ++page) {
    Tap("RelaxCorner/ScrollOn");
    RunFor(0.2);
  }
  EXPECT_EQ(panel.rewardScroll->Offset(), panel.rewardScroll->MaxOffset());
  Tap("RelaxCorner/ScrollBack");
  RunFor(0.2);
  EXPECT_TRUE(CanTap("RelaxCorner/ScrollOn"));
}

TEST_F(RelaxCornerJourney, ALevelFourPlayerHasNoCorner) {
  OpenBoardAt(4);
  RunFor(2);
  EXPECT_FALSE(IsShown("Relax"));
}

}  // namespace
}  // namespace mg
