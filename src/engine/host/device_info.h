// What the game may know about the machine it runs on.
#pragma once

#include <optional>
#include <string>

#include "engine/base/geometry.h"

namespace mg {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

struct DeviceInfo {
  // In pixels; it follows the window.
  Vec2 screenSize = kReferenceSize;
  // The pixels along each edge that a notch or a system bar covers.
  Insets safeInsets;
  // Set by a game that wants fewer pixels than the screen has; the window then takes this size.
  std::optional<Vec2> requestedResolution;
  // Random, made once for each data folder.
  std::string id;
  std::string model = "Desktop";
  std::string platform = "Linux";
  std::string operatingSystem = "Linux";
  // The game's own.
  std::string version = "1.0.0";
  // The system's language code and country, where known.
  std::string language = "en";
  std::string country;
  int memoryMegabytes = 4096;
  Reachability reachability = Reachability::LocalNetwork;

  Rect SafeArea() const { return Rect{Vec2(0), screenSize}.Inset(safeInsets); }
  bool IsOnline() const { return reachability != Reachability::NotReachable; }
};

}  // namespace mg
