/*
 * Builds an event from a name and its parameters and hands it to the client's queue, which does
 * the sending.
 */
#include "services/backend/zelt_analytics.h"

#include "services/backend/blanks.h"
#include "services/backend/zelt_client.h"
#include "services/durations/zelt_duration.h"

namespace mg::ZeltAnalytics {

void LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters) {
  ZeltClient* client = ZeltClient::GetInstance();
  if (!client) return;
  // Trimming serves the test alone; the event keeps the name as it was given.
  if (TrimBlanks(eventName).empty()) return log::Error("eventName is null or empty!!");

  EventItem event(eventName);
  // Stamped here, so the time is that of the call and not of the later sending.
  event.AddParameter({"utcTime", client->GetUTCTimeInTicks()});
  for (const Parameter& parameter : parameters) {
    // A parameter without a name is dropped by itself, and the event still goes out.
    if (parameter.name.empty()) {
      log::Error("Parameter name is null or empty!!");
    } else {
      event.AddParameter(parameter);
    }
  }
  client->AddLogRequestToQueue(std::move(event));
}

void TimePlayLog() {
  // A counter that was never started gives 0, so the first login reports nothing.
  if (const int seconds = ZeltTimePlay::GetDuration(); seconds > 0) {
    LogEvent("time_play_log", {{"duration", seconds}});
  }
}

}  // namespace mg::ZeltAnalytics
