// Sends analytics events to the backend. An event is stamped with the server's clock and waits for its batch;
// it is never stored and never sent twice. Without a backend client these do nothing.
#pragma once

#include "services/backend/event_item.h"

namespace mg::ZeltAnalytics {

void LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters = {});
// Reports the time played since the last login.
void TimePlayLog();

}  // namespace mg::ZeltAnalytics
