// Analytics as JSON lines in "sandbox/analytics.jsonl".
#pragma once

#include "platform/analytics.h"
#include "platform/sandbox/event_log.h"

namespace mg {

class SandboxAnalytics : public Analytics {
 public:
  void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

 private:
  EventLog log_{"analytics"};
};

}  // namespace mg
