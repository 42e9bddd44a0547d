/*
 * Sends one event name to both receivers, the backend first, with nothing added.
 */
#include "ui/hud/button_event.h"

#include "platform/analytics.h"
#include "services/backend/zelt_analytics.h"

namespace mg {

void LogButtonEvent(const std::string& name) {
  ZeltAnalytics::LogEvent(name);
  Service<Analytics>().LogEvent(name);
}

}  // namespace mg
