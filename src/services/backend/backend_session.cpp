/*
 * Guards the token and the time of the last relogin request with one mutex.
 */
#include "services/backend/backend_session.h"

namespace mg {
namespace {

constexpr double kSecondsBetweenRelogins = 5;

}  // namespace

std::string BackendSession::Token() const {
  const std::lock_guard lock(mutex_);
  return zeltToken;
}

void BackendSession::SetToken(std::string token) {
  const std::lock_guard lock(mutex_);
  zeltToken = std::move(token);
}

void BackendSession::RequestRelogin() {
  const std::lock_guard lock(mutex_);
  const double now = now_;
  // After a request at 100 seconds, one at 105 is dropped and one at 105.1 counts.
  if (loginTimestamp && now - *loginTimestamp <= kSecondsBetweenRelogins) return;
  loginTimestamp = now;
  shouldRelogin = true;
}

}  // namespace mg
