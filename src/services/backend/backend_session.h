// The part of the login that the game thread shares with the event senders: the bearer token, and the wish to
// log in again. Every operation is safe from any thread.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

namespace mg {

class BackendSession {
 public:
  std::string Token() const;
  void SetToken(std::string token);

  // The senders cannot read the frame clock, so the game thread passes it on.
  void SetTime(double realSeconds) { now_ = realSeconds; }
  // After a 401. Batches refused in a burst ask only once.
  void RequestRelogin();
  void ClearReloginRequest() { shouldRelogin = false; }
  bool ShouldRelogin() const { return shouldRelogin; }

 private:
  mutable std::mutex mutex_;
  std::string zeltToken;
  std::optional<double> loginTimestamp;  // of the last request to log in again
  std::atomic<bool> shouldRelogin = false;
  std::atomic<double> now_ = 0;
};

}  // namespace mg
