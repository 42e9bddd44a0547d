/*
 * Checks the order, timing and failure handling of message sends and clock ticks, and how game
 * time parts from wall time. Probes append their letter to one shared string, so a string such as
 * "ca" states both who was called and in what order. Reading that string empties it, which makes
 * each expectation cover only the calls since the last one. The later tests compare GameNow with
 * the wall clock while they scale, pause, skip and kill the game.
 */
#include "core/bus/delay_send_message.h"
#include "core/clock/global_timer.h"
#include "core/helpers/tool_helper.h"
#include "core/records/number_text.h"
#include "engine/host/prefs.h"
#include "tests/support/core_test.h"

namespace mg {
namespace {

// Serves as message receiver and as timer, with the same callback behind both. An empty callback
// would throw when called, so probes come from Make. Setting gone makes the probe report itself as
// null while its node still exists.
struct Probe : Component, IMessageHandle, ITimer {
  std::function<void()> heard;
  int skipped = 0;
  bool gone = false;

  void Handle(const Message&) override { heard(); }
  void OnTick() override { heard(); }
  void OnAddTime(int sec) override { skipped += sec; }
  bool IsNull() const override { return gone; }
};

class SubscribersTest : public CoreTest {
 protected:
  SubscribersTest() { Launch(); }

  Probe& Make(char name, std::function<void(Probe&)> then = {}) {
    Probe& probe = Spawn<Probe>();
    // The letter is written before the extra action runs, so a probe that throws still shows up in
    // the record.
    probe.heard = [this, name, then, &probe] {
      calls_ += name;
      if (then) then(probe);
    };
    return probe;
  }
  std::string Send() {
    Broadcast(Msg::OnGainExp);
    return Calls();
  }
  std::string Calls() { return std::exchange(calls_, {}); }

 private:
  std::string calls_;
};
using BusTest = SubscribersTest;
using ClockTest = SubscribersTest;

TEST_F(BusTest, CallsTheNewestFirstAndSurvivesChangesDuringASend) {
  Probe& a = Make('a');
  Probe& b = Make('b');
  Probe& late = Make('l');
  // During the first send c removes itself and b and adds l. The result "ca" shows that b is
  // dropped at once and that l waits for the next send.
  Probe& c = Make('c', [&](Probe& self) {
    Unsubscribe(self, {Msg::OnGainExp});
    Unsubscribe(b, {Msg::OnGainExp});
    Subscribe(late, {Msg::OnGainExp});
  });
  // Probe a subscribes twice yet is heard once per send, and its first place in the order counts.
  for (Probe* probe : {&a, &b, &a, &c}) Subscribe(*probe, {Msg::OnGainExp});
  EXPECT_EQ(Send(), "ca");
  EXPECT_EQ(Send(), "la");

  // A destroyed receiver drops out without unsubscribing. A second manager does not last either:
  // one remains, and a is still subscribed.
  late.node().Destroy();
  Spawn<MessageManager>();
  Run(0.1);
  EXPECT_EQ(Send(), "a");
  EXPECT_EQ(FindObjects<MessageManager>().size(), 1u);
}

TEST_F(BusTest, AReceiversFailureIsLoggedAndTheOthersStillHear) {
  Subscribe(Make('a'), {Msg::OnGainExp});
  // An empty message carries no SkinChange, so reading one fails after b is recorded. The second
  // send gives "cba" and one error again, so a failure does not cost b its subscription.
  Subscribe(Make('b', [](Probe&) { Message{}.As<SkinChange>(); }), {Msg::OnGainExp});
  Subscribe(Make('c'), {Msg::OnGainExp});
  EXPECT_EQ(Send(), "cba");
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(Send(), "cba");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(BusTest, DelayedMessagesWaitInGameTime) {
  Subscribe(Make('a'), {Msg::OnGainExp});
  auto& sender = Spawn<DelaySendMessage>();
  sender.delay = 2;
  sender.voskMessageType = Msg::OnGainExp;
  MessageManager::Instance()->SendMessageWithDelay({Msg::OnGainExp}, 1);
  // Two sends are waiting, due after 1 and 2 seconds of game time. Three seconds at scale 0 bring
  // neither nearer; then 1.5 seconds release the first and the long run releases the other, once.
  Time::SetScale(0);
  Run(3);
  EXPECT_EQ(Calls(), "");
  Time::SetScale(1);
  Run(1.5);
  EXPECT_EQ(Calls(), "a");
  Run(5);
  EXPECT_EQ(Calls(), "a");
}

TEST_F(ClockTest, TicksEveryLiveSubscriberOnceAStep) {
  GlobalTimer& clock = *GlobalTimer::Instance();
  Probe& immortal = Make('i');
  Probe& dead = Make('d');
  Probe& added = Make('n');
  dead.gone = true;
  clock.SubcribeImmortalTimer(immortal);
  clock.SubcribeITimer(Make('a', [&](Probe& self) {
    clock.UnSubcribeITimer(self);
    clock.SubcribeITimer(added);
    throw std::runtime_error("broken");
  }));
  clock.SubcribeITimer(dead);
  clock.SubcribeITimer(Make('b'));
  Run(2);
  // The first step gives "abni" and the second "bni". Probe a leaves during its own tick, n joins
  // in that same step, and the immortal i comes after the ordinary timers. The error thrown by a
  // stops nobody else.
  EXPECT_EQ(Calls(), "abnibni");
  EXPECT_EQ(TakeErrors().size(), 1u);

  clock.OnAddTime(3600);
  EXPECT_EQ(added.skipped, 3600);
  EXPECT_EQ(immortal.skipped + dead.skipped, 0);

  // Returning to the merge scene drops the ordinary timers, b and n here, and leaves the immortal
  // one.
  Broadcast(Msg::OnBackToMergeScene);
  Run(1);
  EXPECT_EQ(Calls(), "i");
}

// A line holds the game clock, which then stays behind the wall clock: a focus change does not take the line
// back, while time away counts, and the lag outlives a kill.
TEST_F(ClockTest, StandsStillAtTimeScaleZeroAndKeepsItsLagThroughFocusChangesPausesAndAKill) {
  GlobalTimer::Instance()->SubcribeITimer(Make('a'));
  const double before = GameNow();
  Time::SetScale(0);
  Run(600);
  EXPECT_NEAR(GameNow(), before, 1e-3);
  EXPECT_EQ(Calls(), "");
  stage->SetFocused(false);
  stage->SetFocused(true);
  EXPECT_NEAR(GameNow(), before, 1e-3);

  stage->SetPaused(true);
  Skip(3600);
  stage->SetPaused(false);
  EXPECT_NEAR(GameNow(), before + 3600, 1e-3);
  Time::SetScale(1);
  Run(10);
  EXPECT_NEAR(GameNow(), before + 3610, 1e-3);
  EXPECT_NE(Calls(), "");

  Kill();
  Skip(60);
  Launch();
  EXPECT_NEAR(GameNow(), before + 3670, 1e-3);
  // The wall clock moved 600 + 3600 + 10 + 60 = 4270 seconds and the game clock 3670, so the lag
  // is the 600 seconds spent at scale 0.
  EXPECT_NEAR(ToolHelper::ConvertToUnixTimeNow() - GameNow(), 600, 1e-3);
}

// The lag is never below 0 nor more than the game can have stood still: a damaged one is read bounded and
// kept so, and a wall clock set back during a line (daylight saving's end) does not put the game clock ahead.
TEST_F(ClockTest, ItsLagIsBoundedWhereItIsReadAndWhereItGrows) {
  const auto lag = [] { return ToolHelper::ConvertToUnixTimeNow() - GameNow(); };
  // One longer than the wall clock's reach puts the game clock at the day on which stamps begin.
  constexpr double kAtStampsBegin = -1;
  const std::pair<const char*, double> kept[] = {
      {"-1e6", 0}, {"1e17", kAtStampsBegin}, {"nan", 0}, {"120.5", 120.5}};
  for (const auto& [text, bounded] : kept) {
    SCOPED_TRACE(text);
    Prefs::SetString("GameClockLag", text);
    Prefs::Save();
    Kill();
    Launch();
    // A lag as long as the whole Unix time puts GameNow near 0. Negative and non-numeric texts
    // become 0, while 120.5 is kept as it is.
    EXPECT_NEAR(lag(), bounded == kAtStampsBegin ? ToolHelper::ConvertToUnixTimeNow() : bounded, 1e-3);
    const double before = GameNow();
    Run(2);
    EXPECT_NEAR(GameNow() - before, 2, 1e-3) << "the clock runs on, by seconds";
    EXPECT_NEAR(TryParseDouble(Prefs::GetString("GameClockLag")).value_or(-1), lag(), 1) << "kept bounded";
  }

  Prefs::SetString("GameClockLag", "0");
  Prefs::Save();
  Kill();
  Launch();
  Time::SetScale(0);
  Run(10);
  // The wall clock goes back an hour between two stretches of 10 seconds at scale 0. Only the 10 +
  // 10 seconds count as lag, and the later day's jump likewise adds just the 1 + 1 seconds run
  // around it.
  Skip(-kSecondsPerHour);
  Run(10);
  Time::SetScale(1);
  EXPECT_NEAR(lag(), 20, 0.2) << "the line's time, the hour set back left out";
  Skip(kSecondsPerHour);
  Time::SetScale(0);
  Run(1);
  Skip(kSecondsPerDay);
  Run(1);
  EXPECT_NEAR(lag(), 22, 0.2) << "a day set forward is not time the game stood still";
}

TEST_F(ClockTest, ResetsTheDayAtMidnightAndOnceAfterDaysAway) {
  // Marks one purchase of energy and one daily pack, then reports whether both marks were cleared.
  // Each call sets them again, so a false after a true shows that no second reset followed.
  const auto resetsWithin = [this](double seconds) {
    Save().BuyEnergyByGem = 2;
    Data().AddListIAPDaily("pack");
    Run(seconds);
    return Save().BuyEnergyByGem == 0 && !Data().IsBuyIAPDailyPack("pack");
  };
  // This leaves about 10 seconds until midnight: the first 8 seconds stay within the day and the
  // next 3 cross into the new one.
  Skip(14 * kSecondsPerHour - 10);
  stage->SetFocused(true);
  EXPECT_FALSE(resetsWithin(8));
  EXPECT_TRUE(resetsWithin(3));
  EXPECT_FALSE(resetsWithin(5));

  Skip(3 * kSecondsPerDay);
  stage->SetPaused(false);
  EXPECT_TRUE(resetsWithin(1));
  EXPECT_FALSE(resetsWithin(5));
}

}  // namespace
}  // namespace mg
