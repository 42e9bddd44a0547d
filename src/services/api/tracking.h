// The records that the game posts to the tracking log. Each opens with the same facts about the device and
// the player.
#pragma once

#include <string>

#include "engine/data/record.h"

namespace mg {

// How the game's own calls name the platform: 1 for Android, otherwise 2.
int PlatformNumber();

struct DeviceInfoTracking {
  DeviceInfoTracking();

  std::string appId;
  std::string deviceId;
  std::string os;
  std::string version;
  std::string iapType = "0";  // the player's class
  std::string deviceName;
  std::string facebookId = "null";
  std::string firebaseId = "null";
};

// A furniture skin was chosen.
struct FirstChoiceTracking : DeviceInfoTracking {
  FirstChoiceTracking(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}

  std::string name;
  std::string value;

  RECORD(appId, deviceId, os, version, iapType, deviceName, facebookId, firebaseId, name, value)
};

// A step of a purchase: "iapstart", "iapfailed" or "iapsuccess". Only the last reports the price.
struct InAppTracking : DeviceInfoTracking {
  InAppTracking(std::string name, std::string value, std::string num = "0", std::string price = "0");

  std::string name;
  std::string value;
  std::string num;
  std::string numstr;

  RECORD(appId, deviceId, os, version, iapType, deviceName, facebookId, firebaseId, name, value, num, numstr)
};

// A step of a task: "tastart", "tacandone" or "tadone".
struct TaskTracking : DeviceInfoTracking {
  TaskTracking(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}

  std::string name;
  std::string value;

  RECORD(appId, deviceId, os, version, iapType, deviceName, facebookId, firebaseId, name, value)
};

}  // namespace mg
