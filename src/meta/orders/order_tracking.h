// The tracking records of an order's life, as the order strip sends them.
#pragma once

#include <string>

namespace mg {

// Sent once for each installation, by whichever screen first sees the order ready.
void TrackOrderReady(const std::string& taskId);
void TrackOrderDone(const std::string& name);
// The first orders of a new game are steps of the tutorial funnel.
void LogOrderFunnelStep(const std::string& taskId);

}  // namespace mg
