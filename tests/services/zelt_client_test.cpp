// The backend client against a scripted server: its login budget, what it makes of a login reply, and how
// the reply's batch size splits the queued events.
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/host/settings.h"
#include "platform/http.h"
#include "services/backend/zelt_analytics.h"
#include "services/backend/zelt_core.h"
#include "services/durations/zelt_duration.h"
#include "tests/support/stage_test.h"

namespace mg {
namespace {

using nlohmann::json;

// Answers logins, on the game thread, with the replies it is given in turn; accepts every event batch.
class ScriptedBackend : public Http {
 public:
  struct Sent {
    std::string url, authorization;
    json body;
  };

  // Used up from the front, one for each Send. Once it is empty, a login gets status 200 with an
  // empty token, which leaves the client logged out.
  std::vector<std::string> loginReplies;
  // Atomic because the test sets it on its own thread while the senders' threads read it in
  // SendAndWait.
  std::atomic<int> batchStatus = 200;

  // The reply is chosen when the request is sent but handed over in the next Pump, so a reply
  // scripted after that moment serves a later login. The lambda holds copies of both `done` and
  // `reply`, as the request is gone by then.
  void Send(HttpRequest request, std::function<void(HttpResponse)> done) override {
    Keep(request);
    std::string reply = R"({"accessToken": ""})";
    if (!loginReplies.empty()) {
      reply = loginReplies.front();
      loginReplies.erase(loginReplies.begin());
    }
    pending_.push_back([done, reply] { done({.status = 200, .body = reply}); });
  }
  HttpResponse SendAndWait(HttpRequest request, std::stop_token) override {
    Keep(request);
    return {.status = batchStatus};
  }
  void Pump() override {
    // The list is swapped out before it is walked: an answer that sends again adds to the emptied
    // pending_ and waits for the next Pump, instead of growing the vector under the loop.
    for (auto& answer : std::exchange(pending_, {})) answer();
  }

  // Gives copies, taken under the lock, so a test can read them while worker threads are still
  // adding requests.
  std::vector<Sent> To(std::string_view path) const {
    const std::lock_guard lock(mutex_);
    std::vector<Sent> found;
    for (const Sent& sent : sent_) {
      if (sent.url.ends_with(path)) found.push_back(sent);
    }
    return found;
  }

 private:
  // Called from the game thread by Send and from worker threads by SendAndWait. A request without
  // the header is kept with an empty authorization, and a body that is not JSON makes the parse
  // throw.
  void Keep(const HttpRequest& request) {
    std::string authorization;
    for (const auto& [name, value] : request.headers) {
      if (name == "Authorization") authorization = value;
    }
    const std::lock_guard lock(mutex_);
    sent_.push_back({request.url, authorization, json::parse(request.body)});
  }

  // Guards sent_ alone; loginReplies and pending_ are touched on the game thread only.
  mutable std::mutex mutex_;
  std::vector<Sent> sent_;
  std::vector<std::function<void()>> pending_;
};

class ThreadedZeltClientTest : public StageTest {
 protected:
  // The settings and the scripted Http have to be in place before the client is built. A login
  // that goes out in the frame run here gets the tokenless reply, since the tests fill
  // loginReplies only after this returns. The host owns the backend; the fixture keeps a bare
  // pointer to it.
  ZeltClient& StartClient(const std::string& appId) {
    Settings::Overlay(json{{"apiHost", "http://backend.test"}, {"appId", appId}}.dump());
    backend = &host().Provide<Http>(std::make_unique<ScriptedBackend>());
    ZeltCore& client = BuildZeltCore(scene());
    RunFrames(1);
    return client;
  }
  int Logins() const { return static_cast<int>(backend->To("/api/auth/login").size()); }
  std::vector<ScriptedBackend::Sent> Batches() const { return backend->To("/api/analytic/log/eventbatch"); }
  // The batches go out on worker threads, in real time, however fast the frames run.
  void WaitForSenders(const ZeltClient& client) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (client.IsSendingEvents() && std::chrono::steady_clock::now() < deadline) {
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failed ASSERT leaves only this helper: the test is marked as failed but carries on after
    // the call.
    ASSERT_FALSE(client.IsSendingEvents());
  }

  ScriptedBackend* backend = nullptr;
};

TEST_F(ThreadedZeltClientTest, RepliesWithoutTokenUseUpTheBudgetAndTheAppIdIsSentTrimmed) {
  ZeltClient& client = StartClient("  marigold \t");
  // Far longer than the three logins need, so that a fourth would show up in the count.
  RunFor(10);
  EXPECT_EQ(Logins(), 3) << "the first login and two tries a second apart";
  EXPECT_EQ(backend->To("/api/auth/login").front().body["appId"], "marigold");
  client.Login();
  RunFor(2);
  EXPECT_EQ(Logins(), 3) << "the budget is spent";
  EXPECT_FALSE(client.IsLoggedIn());
}

TEST_F(ThreadedZeltClientTest, ALoginReplySetsTheTokenWithoutBlanksAndTheBatchSize) {
  ZeltClient& client = StartClient("marigold");
  backend->loginReplies = {R"({"accessToken": " to ken\n", "userId": "u7", "logBatchSize": 5})"};
  // Seven stay under the starting batch size of ten, so none may leave the queue yet.
  for (int i = 0; i < 7; ++i) ZeltAnalytics::LogEvent("waiting", {});
  EXPECT_EQ(client.QueuedEvents(), 7u) << "ten make a batch before the login says otherwise";
  RunUntil([&] { return client.IsLoggedIn(); });
  EXPECT_EQ(client.UserId(), "u7");

  ZeltAnalytics::LogEvent("one_more", {{"", "dropped"}});  // queued all the same
  // Seven waiting and one more make eight; a batch of five goes out and three stay, too few for
  // another. The count is read before the senders are done, so events must leave the queue when
  // their batch is formed.
  EXPECT_EQ(client.QueuedEvents(), 3u);
  WaitForSenders(client);
  const auto batches = Batches();
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].authorization, "Bearer token");
  EXPECT_EQ(batches[0].body.size(), 5u);
  // Takes whatever errors were logged on the way without checking them; left in place, they would
  // fail the test in the fixture's destructor.
  TakeErrors();
}

TEST_F(ThreadedZeltClientTest, TheServersClockRunsOnWhileTheGameIsPaused) {
  ZeltClient& client = StartClient("marigold");
  backend->loginReplies = {R"({"accessToken": "token", "utcTime": 638000000000000000})"};
  RunUntil([&] { return client.IsLoggedIn(); });
  const int64_t atLogin = client.GetUTCTimeInTicks();
  // The difference is taken in whole ticks and only then made a double: at this size doubles lie
  // 128 ticks apart. The tolerance of 1e7 ticks is one second, as the division below shows.
  EXPECT_NEAR(static_cast<double>(atLogin - 638000000000000000), 0, 1e7);
  Away(60 * 60);
  EXPECT_NEAR(static_cast<double>(client.GetUTCTimeInTicks() - atLogin) / 1e7, 60 * 60, 1);
}

TEST_F(ThreadedZeltClientTest, AnUnreadableLoginReplyIsLoggedAsAnErrorAndTheLoginTriedAgain) {
  Settings::Overlay(R"({"backend": {"logRuntime": true}})");
  ZeltClient& client = StartClient("marigold");
  backend->loginReplies = {"not json", R"({"accessToken": "token"})"};
  // Only the second reply carries a token, so getting past this line already proves that the
  // client tried again.
  RunUntil([&] { return client.IsLoggedIn(); });
  const std::vector<std::string> errors = TakeErrors();
  EXPECT_THAT(errors, testing::Contains(testing::StartsWith("Failed to ZeltSerializer Deserialize ")));
  EXPECT_THAT(errors, testing::Contains("the login has no reply")) << "through LogException, as an error";
}

TEST_F(ThreadedZeltClientTest, BatchesRefusedWithinFiveSecondsAskForOneRelogin) {
  ZeltClient& client = StartClient("marigold");
  // With a batch size of 1 every event is a batch of its own, so the two events below bring two
  // separate refusals.
  backend->loginReplies = {R"({"accessToken": "first", "logBatchSize": 1})", R"({"accessToken": "second"})",
                           R"({"accessToken": "third"})"};
  RunUntil([&] { return client.IsLoggedIn(); });
  // Later counts are relative to this one, because logins answered without a token may have come
  // before the scripted replies.
  const int logins = Logins();
  backend->batchStatus = 401;
  ZeltAnalytics::LogEvent("refused", {});
  ZeltAnalytics::LogEvent("refused_too", {});
  WaitForSenders(client);
  ASSERT_EQ(Batches().size(), 2u);
  RunFor(4);
  EXPECT_EQ(Logins(), logins + 1) << "one relogin for both";

  // The 4 s above and these 1.5 s make 5.5 s, just past the five-second window.
  RunFor(1.5);
  ZeltAnalytics::LogEvent("refused_later", {});
  WaitForSenders(client);
  RunFor(1);
  EXPECT_EQ(Logins(), logins + 2) << "more than five seconds on, a refusal asks again";
}

TEST_F(ThreadedZeltClientTest, EachLoginReportsThePlayTimeSinceThePreviousOneAndStartsItAgain) {
  // Written before the client is built, so that it finds the 42 s when it loads its stopwatches.
  host().Data().Write("zelt_time_play.dat", R"({"time_play": 42})");
  ZeltClient& client = StartClient("marigold");
  backend->loginReplies = {R"({"accessToken": "token", "logBatchSize": 1})"};
  RunUntil([&] { return client.IsLoggedIn(); });
  WaitForSenders(client);
  const auto batches = Batches();
  ASSERT_FALSE(batches.empty());
  // A batch size of 1 makes the first event of the first batch the first event sent after the
  // login.
  const json& event = batches.front().body.at(0);
  EXPECT_EQ(event.at("eventName"), "time_play_log");
  // The 42 s of earlier runs, and this run's own until the login.
  EXPECT_THAT(std::stoi(event.at("parameters").at("duration").get<std::string>()),
              testing::AllOf(testing::Ge(42), testing::Le(45)));
  EXPECT_LT(ZeltTimePlay::GetDuration(), 2) << "counted again from nought";
}

}  // namespace
}  // namespace mg
