#include "ui/hud/button_event.h"

#include "platform/analytics.h"

namespace mg {

void LogButtonEvent(const std::string& name) {
  // WIRE(ZeltAnalytics): ZeltAnalytics::LogEvent(name);
  Service<Analytics>().LogEvent(name);
}

}  // namespace mg
