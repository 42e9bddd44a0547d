/*
 * Runs the launch sequence of remote configuration and then answers for tables and settings from
 * it. FetchAndLoad waits for the dependency check and, if that succeeds, for the fetch; a failure
 * or a timeout of either still leads to LoadData. Later reads go through RemoteText, where an
 * empty text means no value and a shipped table or a default steps in.
 */
#include "services/firebase/firebase_service_controller.h"

#include "core/data/data_controller.h"
#include "core/helpers/lists.h"
#include "engine/base/signal.h"
#include "engine/host/settings.h"
#include "engine/scene/answer_or_timeout.h"
#include "monetization/ads/ads_controller.h"
#include "services/firebase/parse_table.h"

namespace mg {
namespace {

// The launch screen waits for the check and the fetch, so neither may take for ever.
constexpr float kAnswerTimeout = 5;
constexpr int kDefaultAdInterval = 5;
// Anything this short cannot even be {"ids":[]}.
constexpr size_t kLongestIgnoredTestIds = 9;

std::string RemoteText(std::string_view key) { return Service<RemoteConfig>().GetText(key); }

// `isRemote` is what makes ParseTable check the text and fall back to the shipped table.
TableText RemoteOrShipped(const char* name, std::string remoteText) {
  return remoteText.empty() ? ShippedTable(name) : TableText{name, std::move(remoteText), true};
}

}  // namespace

void FirebaseServiceController::OnRegistration() {
  // Set before the routine starts, because Table reads it to choose between remote and shipped
  // text.
  isTestMode = Settings::GetBool("remoteConfig.testMode");
  StartRoutine(FetchAndLoad());
}

Routine FirebaseServiceController::FetchAndLoad() {
  const Completion<RemoteConfig::Dependencies> check;
  Service<RemoteConfig>().CheckDependencies(BoundTo(*this, [this, check](RemoteConfig::Dependencies result) {
    // Runs before the completion is signalled, so isFirebaseInited is set when the routine
    // resumes. An answer after the timeout still sets `auth` and `database`, though the fetch was
    // skipped.
    OnDependenciesChecked(result);
    check.Callback()(std::move(result));
  }));
  co_await AnswerOrTimeout(check, kAnswerTimeout);

  if (isFirebaseInited) {
    const Completion<RemoteConfig::FetchResult> fetch;
    Service<RemoteConfig>().Fetch(fetch.Callback());
    co_await AnswerOrTimeout(fetch, kAnswerTimeout);
    // Stands when the fetch has not ended in time; its exception text keeps OnFetchCompleted from
    // activating anything.
    RemoteConfig::FetchResult result{.status = RemoteConfig::FetchStatus::Error, .exception = "timed out"};
    if (fetch.IsDone()) result = co_await fetch;
    OnFetchCompleted(result);
  } else {
    std::string status = "TimedOut";
    if (check.IsDone()) status = (co_await check).status;
    log::Error("Could not resolve all Firebase dependencies: {}", status);
  }
  Data().LoadData(true);
}

void FirebaseServiceController::OnDependenciesChecked(const RemoteConfig::Dependencies& result) {
  if (!result.available) return;
  isFirebaseInited = true;
  auth = Host::Current().Find<CloudAuth>();
  database = Host::Current().Find<CloudDatabase>();
}

// The load does not wait for the activation: it reads the values of an earlier launch.
void FirebaseServiceController::OnFetchCompleted(const RemoteConfig::FetchResult& result) {
  using Status = RemoteConfig::FetchStatus;
  if (!result.exception.empty()) {
    log::Error("cant fetch remote config");
    log::Error("{}", result.exception);
  } else {
    // Asked for after a throttled or pending fetch too, but OnActivated follows a successful one
    // only.
    Service<RemoteConfig>().Activate(BoundTo(*this, [this, result] {
      if (result.status == Status::Success) OnActivated(result.fetchTime);
    }));
  }

  // Reached after an exception as well: a timed-out fetch logs its exception and then the Error
  // line.
  if (result.status == Status::Pending) log::Info("Latest Fetch call still pending.");
  if (result.status == Status::Throttled)
    log::Info("Fetch throttled until {}", result.throttledEndTime.Format());
  if (result.status == Status::Error) log::Info("Fetch failed for unknown reason");
}

void FirebaseServiceController::OnActivated(DateTime fetchTime) {
  log::Info("Remote data loaded and ready (last fetch time {0}).", fetchTime.Format());
  if (auto ads = AdsController::Instance()) ads->timeShowAds = GetNumberMaxShowAds();
}

TableText FirebaseServiceController::Table(const char* name) const {
  // In test mode the empty text makes RemoteOrShipped take the shipped table.
  return RemoteOrShipped(name, isTestMode ? "" : RemoteText(name));
}

TableText FirebaseServiceController::BoardTable(const char* name) const {
  TableText table = Table(name);
  if (!isTestMode) log::Info(" remote: {}", table.isRemote ? table.text : "");
  return table;
}

// Reads the remote text directly, so test mode does not affect it.
TableText FirebaseServiceController::GetPlayerClassifyData() const {
  constexpr char kName[] = "Player_Classify_Data";
  return RemoteOrShipped(kName, RemoteText(kName));
}

std::vector<std::string> FirebaseServiceController::GetPlayTestIds() const {
  constexpr char kName[] = "test_ids";
  std::string remote = RemoteText(kName);
  // {"ids":[]} has 10 characters and is kept, so the remote side can empty the list; 9 or fewer
  // bring back the shipped one.
  if (remote.size() <= kLongestIgnoredTestIds) remote.clear();
  const auto anyList = [](const TestIdCollection&) { return true; };
  return ParseTable<TestIdCollection>(RemoteOrShipped(kName, std::move(remote)), anyList).ids;
}

bool FirebaseServiceController::IsTestDevice() const {
  return Contains(GetPlayTestIds(), Host::Current().Device().id);
}

int FirebaseServiceController::GetNumberMaxShowAds() const {
  // Keeps the low 32 bits: "90" gives 90, "4294967326" gives 30, and "abc" gives 0 and so the
  // default of 5.
  const auto lowBits = static_cast<int32_t>(TryParseLong(RemoteText("Time_Show_Ads")).value_or(0));
  // A wait of no time, or less, would show an interstitial at every chance.
  return lowBits <= 0 ? kDefaultAdInterval : lowBits;
}

bool FirebaseServiceController::GetEnableGiftCodeIOS() const {
  // Exactly "1" enables it; "true" or an absent value does not.
  return RemoteText("EnableGiftCodeIOS") == "1";
}

}  // namespace mg
