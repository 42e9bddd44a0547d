// The analytics service: named events with parameters, and properties of the user. It never reports a
// failure.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/host/host.h"

namespace mg {

class Analytics : public IService {
 public:
  struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
  };

  virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {}) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace mg
