// The game's heartbeat and its notion of now. It steps once a second of real time, stands still while the
// time scale is 0, and starts the daily reset at the last second of the local day.
#pragma once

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
  double GetUnixTimeStampNow(bool serverTime = false) const {
    return serverTime ? UnixServerTimeStampNow : UnixTimeStampNow;
  }
  static DateTime LocalUTC();

  // Scene-bound subscribers are all dropped when the player leaves the board.
  void SubcribeITimer(Subscriber timer) { iTimers.Add(std::move(timer)); }
  void UnSubcribeITimer(const ITimer& timer) { iTimers.Remove(timer); }
  void ClearTimers() { iTimers.Clear(); }
  // Long-lived ones are ticked after them, and get no time skips.
  void SubcribeImmortalTimer(Subscriber timer) { iImmortalTimers.Add(std::move(timer)); }
  void UnSubcribeImmortalTimer(const ITimer& timer) { iImmortalTimers.Remove(timer); }

  void OnAddTime(int Value);
  // Re-reads the wall clock and runs a daily reset that is due, without waiting for the next step.
  void CatchUpWithWallClock();

  void Handle(const Message& message) override;

 private:
  void OnRegistration() override;
  void Start() override;
  void OnApplicationPause(bool) override { ReadWallClock(); }
  void OnApplicationFocus(bool) override { ReadWallClock(); }

  Routine Run();
  void Step();
  void ReadWallClock();
  void SetUnixTimeMidnight();
  void CheckMidnight();

  double UnixTimeStampNow = 0;
  double UnixTimeStampMidnight = 0;
  double UnixServerTimeStampNow = 0;
  WeakList<ITimer> iTimers;
  WeakList<ITimer> iImmortalTimers;
};

// The game clock's time stamp.
inline double GameNow() { return GlobalTimer::Instance()->GetUnixTimeStampNow(); }

}  // namespace mg
