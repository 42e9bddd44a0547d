// Attribution as JSON lines in "sandbox/attribution.jsonl".
#pragma once

#include "platform/attribution.h"
#include "platform/sandbox/event_log.h"

namespace mg {

class SandboxAttribution : public Attribution {
 public:
  void TrackEvent(const Event& event) override;
  void TrackAdRevenue(const AdRevenue& record) override;

 private:
  EventLog log_{"attribution"};
};

}  // namespace mg
