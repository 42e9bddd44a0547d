// The taps on main buttons that are reported, by name alone, to the backend and to the analytics service.
#pragma once

#include <string>

namespace mg {

void LogButtonEvent(const std::string& name);

}  // namespace mg
