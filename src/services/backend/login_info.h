// What the client tells the backend at login, and what it is told in return.
#pragma once

#include <cstdint>
#include <string>

#include "engine/data/record.h"

namespace mg {

struct LoginInfo {
  static constexpr int kAndroid = 1;
  static constexpr int kIos = 2;
  static constexpr int kWeb = 3;

  // The rest comes from the device and the setting "bundleId".
  explicit LoginInfo(std::string appId, int os = GetOS());

  static int GetOS();
  bool IsValid() const { return !appId.empty() && !deviceId.empty() && !version.empty(); }

  std::string appId;
  std::string deviceId;
  std::string version;
  int os;
  std::string pkName;

  RECORD(appId, deviceId, version, os, pkName)
};

struct LoginResponse {
  std::string accessToken;  // empty means "try again"
  int64_t utcTime = 0;      // in ticks of 100 ns
  std::string userId;
  // These two replace the Constants when they are above 0.
  int logBatchSize = 0;
  int delayTimeSendScore = 0;

  RECORD(accessToken, utcTime, userId, logBatchSize, delayTimeSendScore)
};

// The client's tuning, which the backend may change at login.
struct Constants {
  int LogBatchSize = 10;
  int DelayTimeSendScore = 20;  // seconds
};

}  // namespace mg
