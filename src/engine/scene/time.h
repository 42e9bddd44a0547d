// Frame time, in seconds since the stage began. Game time runs at the time scale; real time always runs.
#pragma once

#include <cstdint>

namespace mg {

struct Time {
  static constexpr float kFixedDelta = 0.02f;

  static double Now();
  static double RealNow();
  static float Delta();
  static float RealDelta();
  static float Delta(bool realTime) { return realTime ? RealDelta() : Delta(); }
  static uint64_t Frame();
  static float Scale();
  static void SetScale(float scale);
};

}  // namespace mg
