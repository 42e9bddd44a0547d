/*
 * Writes each event or ad revenue record as one log line, its content under a key naming the sort.
 */
#include "platform/sandbox/sandbox_attribution.h"

namespace mg {

void SandboxAttribution::TrackEvent(const Event& event) {
  log_.Append([&](JsonWriter& out) {
    out.Key("event");
    WriteJson(out, event);
  });
}

void SandboxAttribution::TrackAdRevenue(const AdRevenue& record) {
  log_.Append([&](JsonWriter& out) {
    out.Key("adRevenue");
    WriteJson(out, record);
  });
}

}  // namespace mg
