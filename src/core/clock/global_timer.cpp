#include "core/clock/global_timer.h"

#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/helpers/tool_helper.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/scene/time.h"

namespace mg {
namespace {

// One subscriber's failure must not stop the clock.
template <class Call>
void CallLive(WeakList<ITimer>& timers, Call call) {
  timers.OldestFirst([&](ITimer& timer) {
    log::Guarded(typeid(timer).name(), [&] { timer.IsNull() ? timers.Remove(timer) : call(timer); });
  });
}

}  // namespace

DateTime GlobalTimer::LocalUTC() { return Host::Current().Clock().UtcNow(); }

void GlobalTimer::OnRegistration() {
  ReadWallClock();
  SetUnixTimeMidnight();
}

void GlobalTimer::Start() {
  Subscribe(*this, {Msg::OnBackToMergeScene});
  StartRoutine(Run());
}

Routine GlobalTimer::Run() {
  while (true) {
    if (Time::Scale() != 0) Step();
    log::Guarded("the daily reset", [this] { CheckMidnight(); });
    co_await RealSeconds(1);
  }
}

void GlobalTimer::Step() {
  ++UnixTimeStampNow;
  ++UnixServerTimeStampNow;
  SubCount = iTimers.Count();
  for (auto* timers : {&iTimers, &iImmortalTimers}) CallLive(*timers, [](ITimer& timer) { timer.OnTick(); });
}

void GlobalTimer::OnAddTime(int Value) {
  CallLive(iTimers, [Value](ITimer& timer) { timer.OnAddTime(Value); });
}

void GlobalTimer::CatchUpWithWallClock() {
  ReadWallClock();
  CheckMidnight();
}

void GlobalTimer::Handle(const Message& message) {
  if (message.type == Msg::OnBackToMergeScene) ClearTimers();
}

void GlobalTimer::ReadWallClock() { UnixTimeStampNow = ToolHelper::ConvertToUnixTimeNow(); }

void GlobalTimer::SetUnixTimeMidnight() {
  UnixTimeStampMidnight = ToolHelper::ConvertToUnixTime(Host::Current().Clock().Now().Date().AddDays(1)) - 1;
}

// Until the wall clock has passed midnight too the stamp stays as it is, and the reset runs at each step.
void GlobalTimer::CheckMidnight() {
  if (UnixTimeStampNow < UnixTimeStampMidnight) return;
  SetUnixTimeMidnight();
  // Before the load there is nothing to reset, and the load makes its own test.
  if (DataController* data = DataController::Instance(); data && data->isInitData) data->StartNewDay();
}

}  // namespace mg
