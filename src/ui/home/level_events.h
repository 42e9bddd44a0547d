// The events named after a level, such as "STARTLEVEL_005" and "WIN_007", which go by name alone to the
// backend and to the analytics service.
#pragma once

#include <string>

namespace mg {

// The level is written with three digits at least.
std::string LevelEventName(const std::string& prefix, int level);
void LogLevelEvent(const std::string& prefix, int level);

}  // namespace mg
