// The game against its own servers, over real sockets on loopback.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/data/data_controller.h"
#include "core/records/pack.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "services/api/api_controller.h"
#include "services/backend/zelt_analytics.h"
#include "services/backend/zelt_client.h"
#include "tests/support/game_test.h"
#include "tools/devserver/dev_server.h"

namespace mg {
namespace {

using testing::Each;
using testing::Field;
using testing::HasSubstr;

// Plays the game against a development server that runs beside it. The game's time advances by
// frames while the server answers in real time, so a test that needs an answer waits with
// RunUntilAnswered and not with frames alone.
class ThreadedOnlineTest : public GameTest {
 protected:
  ThreadedOnlineTest() {
    server.Start();
    // The server must be started before its address is asked for, and the settings must be in
    // place before a test starts the game.
    PointAt(server.Address());
  }
  // The game goes first, so that nothing of it is left talking to a stopped server.
  ~ThreadedOnlineTest() override { Stop(); }

  void PointAt(const std::string& address) {
    // The one address fills all four hosts. The doubled braces are literal ones to fmt.
    options.settingsJson = fmt::format(
        R"({{"apiHost":"{0}","trackingHost":"{0}","adsHost":"{0}","campaignHost":"{0}"}})", address);
  }

  // Runs frames until the condition holds, giving the sockets real time to answer.
  // Within `frames`, when given, so that what the game would do later by itself does not count.
  void RunUntilAnswered(const std::function<bool()>& condition, double realSeconds = 10, int frames = -1) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!condition()) {
      // With 60 the counter reaches zero after 60 frames and the wait fails. The default of -1
      // counts away from zero, which leaves the clock as the sole limit.
      if (std::chrono::steady_clock::now() > deadline || frames-- == 0) {
        std::string calls;
        for (const auto& received : server.Log()) calls += " " + received.path;
        throw std::runtime_error("the server's answer never came; it was called at" + calls);
      }
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // Dereferences the instance unchecked, so it is for use once the game has started.
  ZeltClient& Client() { return *ZeltClient::GetInstance(); }

  // From the home screen, with the code's field taking the keys.
  void OpenGiftCodePanel() {
    WaitFor("Settings");
    Tap("Settings");
    WaitFor("SettingsPanel/GiftCode");
    Tap("SettingsPanel/GiftCode");
    WaitFor("GiftCodePanel/Code");
    Tap("GiftCodePanel/Code");
  }

  void StartLoggedIn() {
    Start();
    // The client may not exist yet at the first check, hence the test for null before it is asked.
    RunUntilAnswered([] { return ZeltClient::GetInstance() && ZeltClient::GetInstance()->IsLoggedIn(); });
  }

  std::string Token() const { return server.Log().back().token; }
  std::string LastLoginToken() {
    // The token that the last login handed out is the one that every later call carries.
    const auto log = server.Log();
    return std::ranges::find_if(log.rbegin(), log.rend(), [](const auto& r) { return !r.token.empty(); })
        ->token;
  }

  void LogEvents(int count) {
    for (int i = 0; i < count; ++i) ZeltAnalytics::LogEvent("test_event", {{"index", i}});
  }

  DevServer server;
};

TEST_F(ThreadedOnlineTest, LogsInFollowsTheServersClockAndSendsFullBatchesWithItsToken) {
  StartLoggedIn();
  EXPECT_EQ(server.Count("/api/auth/login"), 1);
  // Server and test share one machine, so the system's clock is also the server's.
  const auto serverNow =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  // Ten million ticks make a second, and they are compared with seconds since 1970. Two minutes of
  // slack cover the time between the readings.
  EXPECT_NEAR(static_cast<double>(Client().GetUTCTimeInTicks()) / 1e7, static_cast<double>(serverNow), 120);

  const int batch = Client().GetConstants().LogBatchSize;
  // Starting up may already have sent events, so arrivals are counted from here.
  const int before = server.EventsAccepted();
  LogEvents(batch);
  RunUntilAnswered([&] { return server.EventsAccepted() >= before + batch; });
  const auto log = server.Log();
  for (const auto& received : log) {
    if (received.path == "/api/analytic/log/eventbatch") EXPECT_FALSE(received.token.empty());
  }
}

TEST_F(ThreadedOnlineTest, A401LogsInAgainAndTheNextBatchGetsThrough) {
  StartLoggedIn();
  int logins = 0;
  // Connected after the first login, so the count covers just the logins that follow.
  Client().OnLoginSuccess.Connect(Client(), [&](ZeltClient&) { ++logins; });
  // The batch below then carries a token that the server no longer accepts, and its refusal is
  // what sets off the new login.
  server.ExpireTokens();
  const int batch = Client().GetConstants().LogBatchSize;
  LogEvents(batch);
  RunUntilAnswered([&] { return logins == 1; });
  // Read once the new login is through, so that the second batch is measured from there.
  const int accepted = server.EventsAccepted();
  LogEvents(batch);
  RunUntilAnswered([&] { return server.EventsAccepted() >= accepted + batch; });
}

TEST_F(ThreadedOnlineTest, PausingSendsWhatIsQueued) {
  StartLoggedIn();
  const int before = server.EventsAccepted();
  // A lone event stays in the queue, and the pause has to be what sends it.
  LogEvents(1);
  RunFrames(5);
  Away(1);
  // Well before the next timed send.
  RunUntilAnswered([&] { return server.EventsAccepted() > before; }, 10, 60);
}

TEST_F(ThreadedOnlineTest, GiftCodesPayOnceAndSayWhyNot) {
  StartLoggedIn();
  // Both callbacks fill the same local, so frames run until one of them has been called. The
  // result is either the gift or the words to show, and std::get throws when it is not the
  // expected one.
  const auto redeem = [this](const std::string& code) {
    std::optional<std::variant<Pack, std::string>> outcome;
    APIController::Instance()->RedeemGiftCode(
        code, [&](const Pack& gift) { outcome = gift; }, [&](const std::string& why) { outcome = why; });
    RunUntilAnswered([&] { return outcome.has_value(); }, 20);
    return *outcome;
  };
  const auto first = redeem("MARIGOLD");
  ASSERT_TRUE(std::holds_alternative<Pack>(first));
  EXPECT_EQ(std::get<Pack>(first).Items, (RewardList{{"Coin", "200"}, {"Gem", "20"}}));
  EXPECT_EQ(std::get<std::string>(redeem("MARIGOLD")), "This code has already been used.");
  EXPECT_EQ(std::get<std::string>(redeem("NO-SUCH-CODE")), "This code does not exist.");
  // Garbles this one path and leaves the others answering normally, so the login is not affected.
  server.SetAnswer(Answer::Garbage, "/api/giftcode/check");
  EXPECT_EQ(std::get<std::string>(redeem("SWEETTOOTH")), "Server error!");
}

// An entry that this version cannot pay leaves the others paid.
TEST_F(ThreadedOnlineTest, AGiftRedeemedInThePanelPaysItsWorthAndQueuesItsItems) {
  server.AddGiftCode("HAMPER", R"([{"Key":"Gem","Value":"50"},{"Key":"206_4_2","Value":"3"},)"
                               R"({"Key":"999_9_9","Value":"1"},{"Key":"209_4_1","Value":"1"}])");
  StartLoggedIn();
  PassOpeningStory();
  const int gems = Data().Gem();
  OpenGiftCodePanel();
  Type("HAM");
  RunFor(1.5);
  EXPECT_FALSE(Find("GiftCodePanel/Redeem").Get<Button>()->IsInteractable()) << "three letters are no code";
  Type("PER");
  RunFor(1.5);
  Tap("GiftCodePanel/Redeem");
  RunUntilAnswered([this] { return IsShown("RewardPopup"); });
  // 50 gems as currency and three of item 206_4_2 at 3 gems each make 59.
  EXPECT_EQ(Data().Gem(), gems + 50 + 3 * 3) << "a gem item pays what its level is worth";
  const auto& queue = Data().GetGameData().ListItemInQueue;
  // The gem items were turned into gems and the unknown 999_9_9 was dropped, which leaves one item
  // to queue.
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.front()->ID, "209_4_1");
  std::ifstream analytics(folder.Path() + "/sandbox/analytics.jsonl");
  int reports = 0;
  // Each matching line adds one: a report for the 50 gems and three for the gem items.
  for (std::string line; std::getline(analytics, line);) reports += line.find("gem_earn_gift") != line.npos;
  EXPECT_EQ(reports, 4) << "the gems, then each gem item";
  RunFor(1);
  EXPECT_FALSE(IsShown("GiftCodePanel"));
}

// The server counts the code as it answers, so its answer is paid however long it takes to come.
TEST_F(ThreadedOnlineTest, AGiftCodesAnswerIsPaidHoweverLateItComes) {
  StartLoggedIn();
  PassOpeningStory();
  const int gold = Data().Gold();
  server.SetAnswer(Answer::Held, "/api/giftcode/check");
  OpenGiftCodePanel();
  Type("MARIGOLD");
  RunFor(1.5);
  Tap("GiftCodePanel/Redeem");
  // Waits until the server holds the request. Otherwise the two minutes below could pass before
  // the code had been sent.
  RunUntilAnswered([this] { return server.Count("/api/giftcode/check") == 1; });
  // Two minutes of game time without an answer must bring neither a retry nor any gold.
  RunFor(120);
  EXPECT_FALSE(IsShown("GiftCodePanel/TryAgain")) << "still waiting";
  EXPECT_EQ(Data().Gold(), gold);
  // Lets the held answer go, and the gift's 200 gold is paid as if it had come at once.
  server.SetAnswer(Answer::Normal, "/api/giftcode/check");
  RunUntilAnswered([this] { return IsShown("RewardPopup"); });
  EXPECT_EQ(Data().Gold(), gold + 200);
}

TEST_F(ThreadedOnlineTest, TrackingPostsOneRecordAndNoTokenIsWrittenDown) {
  StartLoggedIn();
  const int before = server.Count("/api/user/event");
  APIController::Instance()->TrackTask(TaskTracking("checked_by_test", "42"));
  RunUntilAnswered([&] { return server.Count("/api/user/event") == before + 1; });
  const auto log = server.Log();
  // Searches from the end, because starting the game may have posted records to the same path
  // before.
  const auto posted =
      std::ranges::find(log.rbegin(), log.rend(), std::string("/api/user/event"), &DevServer::Received::path);
  EXPECT_THAT(posted->body, HasSubstr(R"("name":"checked_by_test","value":"42")"));

  const std::string token = server.LastIssuedToken();
  // An empty token would be found in every file, so the search below needs a real one.
  ASSERT_FALSE(token.empty());
  // The game is stopped before the search, so that what it writes on its way out is searched too.
  Stop();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
    if (!entry.is_regular_file()) continue;
    std::stringstream content;
    content << std::ifstream(entry.path()).rdbuf();
    EXPECT_THAT(content.str(), testing::Not(HasSubstr(token))) << entry.path();
  }
}

TEST_F(ThreadedOnlineTest, ADeadSlowOrBabblingServerDoesNotHoldThePlayerUp) {
  // Failed calls are expected to log errors here, which would otherwise count against the test.
  AllowErrors();
  // The dead server has to come last: its address stays in the settings, and a case after it would
  // no longer reach the fixture's server.
  const std::pair<const char*, std::optional<Answer>> cases[] = {{"silent", Answer::Nothing},
                                                                 {"garbage", Answer::Garbage},
                                                                 {"500", Answer::ServerError},
                                                                 {"401", Answer::Unauthorized},
                                                                 {"dead", std::nullopt}};
  for (const auto& [name, answer] : cases) {
    SCOPED_TRACE(name);
    if (answer) {
      server.SetAnswer(*answer);
    } else {
      // A port on which nobody listens any more.
      DevServer gone;
      // Started just to obtain a real port; the server goes at the end of this block, before the
      // game starts.
      gone.Start();
      PointAt(gone.Address());
    }
    // Waiting for a login, as the other tests do, would fail here, since none of these servers
    // grants one.
    Start();
    PassOpeningStory();
    WaitFor("Play", 30);
    Data().AddDoneTutorial("3_1_3");  // the first board's tutorial would hold the player up here
    Tap("Play");
    WaitFor("Home", 30);
    // Two batches' worth of events makes the client try to send during play, and the pause after
    // it gives it another occasion.
    LogEvents(Client().GetConstants().LogBatchSize * 2);
    RunFor(2);
    Away(5);
    Tap("Home");
    WaitFor("Play", 30);
    Stop();
  }
}

}  // namespace
}  // namespace mg
