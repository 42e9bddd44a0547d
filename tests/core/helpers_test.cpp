/*
 * Checks the small helpers the game leans on: texts for times and numbers, nonces, date tests, the
 * main-thread job queue, native preferences, delayed activation, timed scenery and the resource
 * registry. The two Texts tests call plain functions and need no game. The others launch one
 * through CoreTest, and where an effect takes time they set up the stage or the save first and
 * then move time on with Run, Step or Settle before they look.
 */
#include <thread>

#include "core/helpers/main_thread_job_queue.h"
#include "core/helpers/native_prefs.h"
#include "core/helpers/utils.h"
#include "core/motion/ambient_motion.h"
#include "core/resource_helper.h"
#include "engine/anim/timeline.h"
#include "platform/sandbox/sandbox_native_preferences.h"
#include "tests/support/core_test.h"

namespace mg {
namespace {

using namespace ToolHelper;
using HelpersTest = CoreTest;

TEST(Texts, TimesAndNumbers) {
  // GetTextTime wraps at a day, so 90000 s (25 h) reads as one hour, while GetTextTimeLarge counts
  // on to 27 h. With true it leaves out an hour part of zero. FormatTime takes minutes,
  // FormatTimeSecond seconds.
  const std::pair<std::string, const char*> cases[] = {
      {GetTextTime(3725, true), "01:02:05"},
      {GetTextTime(59, false), "00:00:59"},
      {GetTextTime(59.9996, true), "01:00"},
      {GetTextTime(90000, false), "01:00:00"},
      {GetTextTime(-4000, false), "00:00:00"},
      {GetTextTime(std::nan(""), false), ""},
      {GetTextTimeLarge(100000, false), "27:46:40"},
      {Utils::FormatTime(90), "1:30:00"},
      {Utils::FormatTime(45), "45:00"},
      {Utils::FormatTimeSecond(3725), "1:02:05"},
      {FormatDouble(12.7), "12"},
      {FormatDouble(1000), "1 K"},
      {FormatDouble(2.5e6), "2.50 M"},
      {FormatDouble(1e15), "1 a"},
      {FormatDouble(1e200), ""},
      {FormatDouble2(0.5), "0"},
      {FormatFloat(100.504), "100.5"},
      {FormatFloat(100), "100"},
      {FormatLong(-5000), "-5000"},
      {FormatMultiplier(1000), "1.00 K"},
      {FormatMultiplier(1.5e15), "1.50e15"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Texts, ScramblerAndNonces) {
  // The key is three bytes long and starts again for the fourth character: A^0x20 = a, B^1 = C,
  // A^2 = C, B^0x20 = b.
  EXPECT_EQ(Utils::XOROperator("ABAB", " \x01\x02"), "aCCb");
  EXPECT_EQ(Utils::GenerateSHA256NonceFromRawNonce("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // The set has no capital W, so a single W among the 200 characters fails the match.
  EXPECT_THAT(Utils::GenerateRandomString(200), testing::MatchesRegex("[0-9A-VX-Za-z._-]{200}"));
  EXPECT_THROW(Utils::GenerateRandomString(0), std::invalid_argument);
}

TEST_F(HelpersTest, StampsAndTheDayTest) {
  Launch();
  EXPECT_EQ(ConvertFromUnixTime(86400), DateTime(2000, 1, 2));
  EXPECT_FALSE(IsPassNextDay(DateTime(2027, 3, 1)));
  EXPECT_TRUE(IsPassNextDay(DateTime(2027, 2, 28, 23, 59)));
  EXPECT_TRUE(IsPassNextDay(DateTime(2026, 12, 31)));
  EXPECT_TRUE(IsPassNextDay(DateTime(2028, 1, 5)));
  // Nine o'clock has already gone by an hour, so the count runs to tomorrow's nine instead of
  // going negative.
  EXPECT_EQ(GetSecondsLeft(9, 0, 0), 23 * kSecondsPerHour);

  // 1e12 s is over 31,000 years, more than a date can hold; the answer falls back to the epoch and
  // the failure is reported as an event.
  EXPECT_EQ(ConvertFromUnixTime(1e12), DateTime(2000, 1, 1));
  EXPECT_EQ(Events("ErrorConvertFromUnixTime").size(), 1u);
}

TEST_F(HelpersTest, JobsFromAWorkerRunInOrderAndAFailureOnlyDelaysTheRest) {
  Launch();
  std::string done;
  MainThreadJobQueue& queue = *MainThreadJobQueue::Instance();
  // The join comes before the first Step, so all three jobs are waiting by then. They change done
  // without a lock, which holds only because they run inside Step, on this thread. The last one
  // adds a job from within a job, so the queue must accept that while it is running.
  std::thread([&] {
    queue.AddJob([&] { done += "a"; });
    queue.AddJob([] { throw std::runtime_error("broken"); });
    queue.AddJob([&] { queue.AddJob([&] { done += "b"; }); });
  }).join();
  stage->Step(0);
  EXPECT_EQ(done, "a");
  stage->Step(0);
  EXPECT_EQ(done, "ab");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(HelpersTest, NativePreferencesFallBackToTheDefault) {
  Launch();
  EXPECT_EQ(NativePrefs::GetInt("count", 4), 4);
  host->Provide<NativePreferences>(std::make_unique<SandboxNativePreferences>()).Set("count", "9");
  EXPECT_EQ(NativePrefs::GetInt("count", 4), 9);
  EXPECT_EQ(NativePrefs::GetString("other", "none"), "none");
}

TEST_F(HelpersTest, DelayedActivationIgnoresTheTimeScaleAndDiesWithItsNode) {
  Launch();
  Node& hidden = stage->Persistent().AddChild("Hidden").SetActive(false);
  Node& doomed = stage->Persistent().AddChild("Doomed");
  Time::SetScale(0);
  DelaySetActive(hidden, true, 1);
  DelaySetActive(doomed, false, 1);
  // Its activation is still pending here, and the two runs add up to 1.1 s, past the moment it
  // would have touched the destroyed node.
  doomed.Destroy();
  Run(0.9);
  EXPECT_FALSE(hidden.IsActive());
  Run(0.2);
  EXPECT_TRUE(hidden.IsActive());
}

TEST_F(HelpersTest, SceneryShowsOnceItsTaskIsDoneAndPlaysItsTimelineInBursts) {
  Launch();
  Save().DoneTasks = {"0_1_1"};
  const auto place = [this](const char* name, bool withLevel) -> Timeline& {
    Node& node = stage->Persistent().AddChild(name);
    auto& timeline = node.Add<Timeline>();
    timeline.clip.Key(node, Track::X, {{0, 0}, {1, 100}});
    auto& scenery = node.Add<InteractiveTimeLine>();
    // Both nodes get Level 2 and share the same save, so this flag alone makes the second one wait
    // for a level the new game has not reached.
    scenery.WithLevel = withLevel;
    scenery.Level = 2;
    return timeline;
  };
  const Timeline& done = place("AfterTheTask", false);
  const Timeline& later = place("AtLevelTwo", true);

  constexpr double kStep = 1.0 / 16;
  std::vector<double> bursts;
  double playing = 0;
  for (double time = 0; time < 20; time += kStep) {
    Run(kStep);
    if (done.IsPlaying()) {
      playing += kStep;
    } else if (playing > 0) {
      bursts.push_back(std::exchange(playing, 0));
    }
    ASSERT_FALSE(later.IsPlaying());
  }
  EXPECT_TRUE(done.node().IsActive());
  EXPECT_FALSE(later.node().IsActive());
  ASSERT_GE(bursts.size(), 2u);
  // Playing is sampled once a step, so a burst is measured in whole sixteenths of a second; two
  // steps of tolerance cover its two ends.
  for (const double burst : bursts) EXPECT_NEAR(burst, 0.98, 2 * kStep);
}

TEST_F(HelpersTest, TheRegistryPicksFiguresRoundTheList) {
  Launch();
  Save().DoneTasks = {"0_1_12"};
  auto& registry = Spawn<ResourceHelper>();
  registry.SDACustomer = {"a", "b", "c", "d", "e"};
  stage->Settle();
  EXPECT_TRUE(registry.IsDoneTask0_1_12);
  // 7 is past the end of the five figures and wraps to 7 % 5 = 2, the third.
  EXPECT_EQ(registry.GetCustomerFigure(7), "c");
  EXPECT_EQ(registry.GetCustomerFigureDaily(7), "");
}

}  // namespace
}  // namespace mg
