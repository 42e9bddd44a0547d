// The remote-configuration service. Fetched values take effect once they are activated, and stay in effect
// in later launches. Answers come on the game thread, after the call has returned, or never.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/host/host.h"

namespace mg {

class RemoteConfig : public IService {
 public:
  struct Dependencies {
    bool available = false;
    std::string status;  // its name, for the log
  };

  enum class FetchStatus { Success, Pending, Throttled, Error };
  struct FetchResult {
    FetchStatus status = FetchStatus::Pending;
    std::string exception;  // not empty when the request itself broke
    DateTime fetchTime;
    DateTime throttledEndTime;
  };

  virtual void CheckDependencies(std::function<void(Dependencies)> done) = 0;
  // Always asks the server, never a cache.
  virtual void Fetch(std::function<void(FetchResult)> done) = 0;
  virtual void Activate(std::function<void()> done) = 0;

  // The active value; empty for a key that has none.
  virtual std::string GetText(std::string_view key) const = 0;
};

}  // namespace mg
