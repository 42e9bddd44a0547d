// One analytics event for the backend: a name and text parameters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mg {

struct Parameter {
  Parameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
  Parameter(std::string name, int64_t number) : Parameter(std::move(name), std::to_string(number)) {}

  std::string name;
  std::string value;
};

struct EventItem {
  explicit EventItem(std::string eventName) : eventName(std::move(eventName)) {}

  // A name that comes again replaces the earlier value, in the earlier place.
  void AddParameter(Parameter parameter);
  std::string ToJson() const;

  std::string eventName;
  std::vector<Parameter> parameters;
};

using EventBatch = std::vector<EventItem>;

}  // namespace mg
