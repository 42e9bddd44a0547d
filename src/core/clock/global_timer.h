// The game's heartbeat and its notion of now. It steps once a second of real time and starts the daily reset
// when the wall clock's date changes.
//
// The game clock is the wall clock less its lag: whatever the wall clock moves in a frame at time scale 0 is
// added to the lag, up to the real time the frame took, so the game clock stands still during a tutorial
// line, and stays that far behind afterwards instead of jumping ahead at the next focus change. Time spent
// paused counts. The lag is kept in the preferences, so that a stamp of the game clock means the same after a
// restart; a saved record names its clock and that clock's lag, so that it means the same on another device.
#pragma once

#include <string>

#include "core/bus/message.h"
#include "core/clock/timer.h"
#include "core/helpers/weak_list.h"
#include "engine/host/wall_clock.h"
#include "engine/scene/component.h"

namespace mg {

class GlobalTimer : public FirstSingleton<GlobalTimer>, public IMessageHandle {
 public:
  // Any component that implements ITimer: pass *this.
  using Subscriber = WeakList<ITimer>::Entry;

  int SubCount = 0;  // scene-bound subscribers at the last step

  // With `serverTime`, the number of steps since the launch instead.
  double GetUnixTimeStampNow(bool serverTime = false) const;
  // How far the game clock is behind the wall clock, in seconds.
  double Lag() const { return lag_; }
  // Names this device's game clock, as long as its preferences last: the stamps of a record that another
  // clock made are judged by that clock's lag.
  const std::string& ClockID() const { return clockId_; }
  // A lag held to what the game clock can really have stood still.
  static double BoundLag(double lag);
  static DateTime LocalUTC();

  // Scene-bound subscribers are all dropped when the player leaves the board.
  void SubcribeITimer(Subscriber timer) { iTimers.Add(std::move(timer)); }
  void UnSubcribeITimer(const ITimer& timer) { iTimers.Remove(timer); }
  void ClearTimers() { iTimers.Clear(); }
  // Long-lived ones are ticked after them, and get no time skips.
  void SubcribeImmortalTimer(Subscriber timer) { iImmortalTimers.Add(std::move(timer)); }
  void UnSubcribeImmortalTimer(const ITimer& timer) { iImmortalTimers.Remove(timer); }

  void OnAddTime(int Value);
  // Runs the daily reset when the wall clock's date has changed since the last one, without waiting for the
  // next step.
  void CheckMidnight();

  void Handle(const Message& message) override;

 private:
  void OnRegistration() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool) override { ReadWallClock(); }
  void OnApplicationFocus(bool) override { ReadWallClock(); }

  Routine Run();
  void Step();
  // What the wall clock moves from here on until the next frame counts as time that passed.
  void ReadWallClock();
  void KeepLag();
  void SetUnixTimeMidnight();

  double lag_ = 0;
  double keptLag_ = 0;
  double wallAtLastFrame_ = 0;
  double realAtLastFrame_ = 0;
  std::string clockId_;
  double UnixTimeStampMidnight = 0;  // the wall clock's next local midnight
  double UnixServerTimeStampNow = 0;
  WeakList<ITimer> iTimers;
  WeakList<ITimer> iImmortalTimers;
};

// The game clock's time stamp.
inline double GameNow() { return GlobalTimer::Instance()->GetUnixTimeStampNow(); }

}  // namespace mg
