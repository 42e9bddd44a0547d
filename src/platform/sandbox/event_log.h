// A file of JSON lines in the data folder, one for each event that a sandbox service is sent. It never grows
// beyond its limit: when it would, the older half goes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/data/json_writer.h"

namespace mg {

class EventLog {
 public:
  static constexpr size_t kMaxBytes = 512 * 1024;

  // Writes "sandbox/<service>.jsonl", unless that service is set to fail or to stay silent.
  explicit EventLog(std::string service) : service_(std::move(service)) {}

  // One object: the time, then the members that `write` adds.
  void Append(const std::function<void(JsonWriter&)>& write);

 private:
  std::string service_;
};

}  // namespace mg
