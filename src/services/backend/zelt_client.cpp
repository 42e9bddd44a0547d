/*
 * Drives the login and keeps what it yields: the token, the offset to the server's clock, the user
 * id and the tuning. Awake or the public Init leads to the private Init, which sends the first
 * login and starts IETryRelogin. Both Login and that routine go through SendLogin, whose reply
 * ends in ProcessLoginInfo; it either stores the reply or plans another Login. The engine's hooks
 * also load, pause and save the three duration counters.
 */
#include "services/backend/zelt_client.h"

#include <limits>

#include "engine/host/host.h"
#include "engine/scene/time.h"
#include "services/backend/blanks.h"
#include "services/backend/zelt_analytics.h"
#include "services/durations/zelt_duration.h"

namespace mg {
namespace {

constexpr uint64_t kTicksPerSecond = 10'000'000;
constexpr double kLoginRetrySeconds = 1;
constexpr double kReloginWatchSeconds = 0.1;

// Whole seconds of real time, also while the game is paused. Unsigned, so that sums with whatever time a
// server names wrap instead of overflowing.
uint64_t TicksSinceStart() {
  return static_cast<uint64_t>(Host::Current().Clock().SecondsSinceStart()) * kTicksPerSecond;
}

}  // namespace

void ZeltClient::Awake() {
  instance = this;
  if (autoLogin) Init(GetLoginInfo(appId));
}

void ZeltClient::Start() {
  ZeltTaskQuestDuration::GetInstance().OnLoadGame();
  ZeltLevelDuration::GetInstance().OnLoadGame();
  ZeltTimePlay::GetInstance().OnLoadGame();
}

// IsAllowSendScore compares this sum with DelayTimeSendScore, and ResetTimeSendScore starts it
// again from 0.
void ZeltClient::FixedUpdate() { timeSendScore += Time::kFixedDelta; }

void ZeltClient::Update() { session_.SetTime(Time::RealNow()); }

void ZeltClient::OnApplicationPause(bool paused) {
  ZeltLevelDuration::GetInstance().OnPause(paused);
  ZeltTaskQuestDuration::GetInstance().OnPause(paused);
  ZeltTimePlay::GetInstance().OnPause(paused);
  if (paused) FlushQueue();
}

void ZeltClient::OnApplicationQuit() {
  ZeltLevelDuration::GetInstance().OnQuit();
  ZeltTaskQuestDuration::GetInstance().OnQuit();
  ZeltTimePlay::GetInstance().OnQuit();
  // Comes last because it waits for the sender threads; the counters are on disk by then.
  StopSenders();
}

void ZeltClient::Init(Environment chosen, const std::optional<std::string>& deviceId) {
  if (autoLogin) return log::Error("autoLogin=true so can't call Init method");
  LoginInfo info = GetLoginInfo(appId);
  if (deviceId) info.deviceId = *deviceId;
  environment = chosen;
  Init(std::move(info));
}

void ZeltClient::Init(LoginInfo info) {
  log::Info("Zelt Environment: {}", environment == Environment::Production ? "Production" : "Development");
  loginInfo = std::move(info);
  loginInfo->appId = TrimBlanks(loginInfo->appId);
  // Must come before Login, because CanLogin refuses while domainZelt is empty.
  DomainHelper::Current().SetDomain(environment);
  // Without a token IsLoggedIn is false until the new login succeeds.
  session_.SetToken("");
  RefillLoginBudget();
  Login();
  // The watch ends for good as soon as CanLogin is false, so it starts after loginInfo and the
  // domain are set.
  StartRoutine(IETryRelogin());
}

bool ZeltClient::CanLogin() const {
  return loginInfo && loginInfo->IsValid() && !DomainHelper::Current().domainZelt.empty();
}

void ZeltClient::RefillLoginBudget() {
  // With loginRetry at 3, three calls of Login may pass before retryCount is 0 and the next one
  // returns at once. A login that brings a token fills it up again.
  retryCount = loginRetry > 0 ? loginRetry : std::numeric_limits<int>::max();
}

void ZeltClient::Login() {
  if (!CanLogin() || retryCount <= 0) return;
  --retryCount;
  StartRoutine(SendLogin([this](const std::string& error) { LogError("Fail to login: " + error); }));
}

Routine ZeltClient::SendLogin(OnError error) {
  RequestInfo request(DomainHelper::Current().GetLoginUrl(), "POST");
  GetRequestResolver().Resolve(request, *loginInfo);
  // The last argument, forceAuthen, is false because a login has to run while there is no token.
  return SendRequest<LoginResponse>(
      std::move(request), [this](const auto& reply) { ProcessLoginInfo(reply); }, std::move(error), false);
}

void ZeltClient::ProcessLoginInfo(const std::optional<LoginResponse>& reply) {
  if (!reply) LogException(std::runtime_error("the login has no reply"));
  // No reply, an unreadable one and a blank token all become an empty token here and lead to the
  // same retry.
  std::string token = reply ? WithoutBlanks(reply->accessToken) : "";
  if (token.empty()) {
    After(Seconds(kLoginRetrySeconds), [this] { Login(); });
    return;
  }

  RefillLoginBudget();
  session_.SetToken(std::move(token));
  session_.ClearReloginRequest();
  // The offset is the server's time less the time since the start. A reply of 1,000,000,000 ticks
  // at 30 s gives 1,000,000,000 - 300,000,000 = 700,000,000; at 35 s GetUTCTimeInTicks adds
  // 350,000,000 and returns 1,050,000,000.
  utcTimeFromStartUp = static_cast<int64_t>(reply->utcTime - TicksSinceStart());
  userId_ = reply->userId;
  if (reply->logBatchSize > 0) constants_.LogBatchSize = reply->logBatchSize;
  if (reply->delayTimeSendScore > 0) constants_.DelayTimeSendScore = reply->delayTimeSendScore;

  // The token, clock, user id and tuning are set by now, so listeners can use the client at once.
  OnLoginSuccess(*this);
  // Must come before Restart, which puts the counter back to 0 and would leave no seconds to
  // report.
  ZeltAnalytics::TimePlayLog();
  ZeltTimePlay::Restart();
  Log("Login succeeded");
}

// Only a successful login clears the request, and this one does not draw on the budget.
Routine ZeltClient::IETryRelogin() {
  while (CanLogin()) {
    if (session_.ShouldRelogin()) {
      // Waiting for the login to finish keeps this loop from sending a second one meanwhile.
      co_await SendLogin([this](const std::string&) { LogError("Fail to login"); });
    }
    co_await RealSeconds(kReloginWatchSeconds);
  }
}

int64_t ZeltClient::GetUTCTimeInTicks() const {
  return static_cast<int64_t>(utcTimeFromStartUp + TicksSinceStart());
}

}  // namespace mg
