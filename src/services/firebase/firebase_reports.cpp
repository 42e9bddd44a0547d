/*
 * Turns what happens in the game into analytics and attribution events. Analytics events go
 * through Report, some by way of a helper that adds the currency or task parameters; attribution
 * events go through Attribute, which sends a token with one parameter. Level and current task are
 * read from Data() at the moment of the call, so a report made after a level change carries the
 * new level. LogEventTaskStart also keeps a mark in the preferences.
 */
#include "core/data/data_controller.h"
#include "engine/host/prefs.h"
#include "engine/host/settings.h"
#include "engine/text/localization.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "services/api/api_controller.h"
#include "services/firebase/firebase_service_controller.h"

namespace mg {
namespace {

// The analytics service's predefined parameter names.
constexpr char kCurrencyName[] = "virtual_currency_name";
// Holds a number in the currency events, but text in the story and save-data events.
constexpr char kValue[] = "value";
// Filled by what the event needs: the source of a currency, the language, an error text or the
// device's id.
constexpr char kItemName[] = "item_name";
constexpr char kLevelName[] = "level_name";

void Report(std::string_view event, const std::vector<Analytics::Parameter>& parameters) {
  Service<Analytics>().LogEvent(event, parameters);
}

// The amount is sent with the sign it was given; earning and spending differ by the event's name
// alone.
void ReportCurrency(std::string_view event, const std::string& name, int amount, const std::string& source) {
  Report(event, {{kCurrencyName, name}, {kValue, int64_t{amount}}, {kItemName, source}});
}

void ReportTask(std::string_view event, const std::string& taskId) {
  Report(event, {{"TaskID", taskId}, {"Level", int64_t{Data().Level()}}});
}

void Attribute(const std::string& token, const std::string& parameter, const std::string& value) {
  Service<Attribution>().TrackEvent({.token = token, .partnerParameters = {{parameter, value}}});
}

std::string LevelText() { return std::to_string(Data().Level()); }

}  // namespace

void FirebaseServiceController::LogEvent(const std::string& EventName) { Report(EventName, {}); }

void FirebaseServiceController::LogEarn(const std::string& name, int amount, const std::string& source) {
  ReportCurrency("earn_virtual_currency", name, amount, source);
}

void FirebaseServiceController::LogSpend(const std::string& name, int amount, const std::string& source) {
  ReportCurrency("spend_virtual_currency", name, amount, source);
}

// IsTestDevice reads and parses the list of test ids at each call, so this is not meant for a
// frequent path.
void FirebaseServiceController::LogUserGuideByStep(const std::string& txtKey) {
  if (!IsTestDevice()) Report("UserGuideByStep", {{"source_user_guide", txtKey}});
}

void FirebaseServiceController::LogAdsShow(const std::string& adsName) {
  if (!IsTestDevice()) Report("ads_show", {{"source_ads_show", adsName}});
}

void FirebaseServiceController::LogAdsView(const std::string& adsName) {
  if (!IsTestDevice()) Report("ads_viewed", {{"source_ads_viewed", adsName}});
}

void FirebaseServiceController::LogSkipStory(const std::string& KeyText) {
  Report("SkipStory", {{kItemName, Localization::Language()}, {kValue, KeyText}});
}

void FirebaseServiceController::LogEventTaskStart(const std::string& taskID) {
  // Task "1_2" is marked under the key "1_2start". Only the key's presence counts, so its value is
  // empty. The mark is set before the reports, and a second call ends at the test.
  const std::string reported = taskID + "start";
  if (Prefs::HasKey(reported)) return;
  Prefs::SetString(reported, "");
  if (auto api = APIController::Instance()) api->TrackTask(TaskTracking("ta_" + taskID, "tastart"));
  ReportTask("level_start", taskID);
}

// Keeps no mark, unlike the start: each call is reported.
void FirebaseServiceController::LogEventTaskEnd(const std::string& taskID) {
  ReportTask("level_end", taskID);
}

void FirebaseServiceController::LogErrorDeserializeData(const std::string& data, const std::string& err) {
  Report("ErrorDeserializeData", {{kItemName, err}, {kValue, data}});
}

void FirebaseServiceController::LogUsingBackUpData(const std::string& data) {
  Report("UsingBackUpData", {{kItemName, Host::Current().Device().id}, {kValue, data}});
}

void FirebaseServiceController::LogEventIAPOnTask(const std::string& packID) {
  // The last task of the list stands for the current one. With an empty list the event carries an
  // empty id, and the user property keeps its former value.
  const auto& tasks = Data().ListGameCurrentTasks;
  const std::string taskId = tasks.empty() ? "" : tasks.back()->TaskID;
  if (!tasks.empty()) Service<Analytics>().SetUserProperty("task_played", taskId);
  Report("iap_on_task", {{"source_iap_on_task", packID}, {kLevelName, taskId}});
}

// Only underscores are taken out. What then fails to parse gives "0", and passing through a number
// loses leading zeros.
std::string FirebaseServiceController::ConvertTaskID2Number(const std::string& taskID) {
  std::string digits = taskID;
  std::erase(digits, '_');
  return std::to_string(TryParseLong(digits).value_or(0));
}

std::string FirebaseServiceController::EventToken(const std::string& event) {
  return Settings::GetString("attribution." + event);
}

void FirebaseServiceController::LogFirstIAPAdjust() {
  Attribute(EventToken("firstPurchase"), "level", LevelText());
}

void FirebaseServiceController::LogTutorialComplete() {
  Attribute(EventToken("tutorialComplete"), "Tutorial_complete", "");
}

void FirebaseServiceController::LogLevelComplete() { Attribute(EventToken("levelUp"), "level", LevelText()); }

// Takes the token itself, where the methods above look theirs up with EventToken.
void FirebaseServiceController::LogEventLevel(const std::string& eventToken) {
  Attribute(eventToken, "Start_level", LevelText());
}

// Here too `eventKey` is sent as the token, without a lookup in the settings.
void FirebaseServiceController::LogEventRetention(const std::string& eventKey, const std::string& day) {
  Attribute(eventKey, "User_retention", day);
}

// Nothing here counts interstitials; the caller decides when the fifth, or in the next method the
// tenth, has been shown.
void FirebaseServiceController::LogAdsFull5() { Attribute(EventToken("interstitials5"), "show_adfull", "5"); }

void FirebaseServiceController::LogAdsFull10() {
  Attribute(EventToken("interstitials10"), "show_adfull", "10");
}

}  // namespace mg
