#include "core/clock/global_timer.h"

#include <cmath>

#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/helpers/tool_helper.h"
#include "core/records/number_text.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/host/prefs.h"
#include "engine/scene/time.h"

namespace mg {
namespace {

constexpr char kLagKey[] = "GameClockLag";

// One subscriber's failure must not stop the clock.
template <class Call>
void CallLive(WeakList<ITimer>& timers, Call call) {
  timers.OldestFirst([&](ITimer& timer) {
    log::Guarded(typeid(timer).name(), [&] { timer.IsNull() ? timers.Remove(timer) : call(timer); });
  });
}

double KeptLag() {
  const double lag = TryParseDouble(Prefs::GetString(kLagKey)).value_or(0);
  return std::isfinite(lag) ? lag : 0;
}

}  // namespace

double GlobalTimer::GetUnixTimeStampNow(bool serverTime) const {
  return serverTime ? UnixServerTimeStampNow : ToolHelper::ConvertToUnixTimeNow() - lag_;
}

DateTime GlobalTimer::LocalUTC() { return Host::Current().Clock().UtcNow(); }

void GlobalTimer::OnRegistration() {
  lag_ = keptLag_ = KeptLag();
  ReadWallClock();
  SetUnixTimeMidnight();
}

void GlobalTimer::Start() {
  Subscribe(*this, {Msg::OnBackToMergeScene});
  StartRoutine(Run());
}

void GlobalTimer::Update() {
  const double wall = ToolHelper::ConvertToUnixTimeNow();
  if (Time::Scale() == 0) lag_ += wall - wallAtLastFrame_;
  wallAtLastFrame_ = wall;
}

Routine GlobalTimer::Run() {
  while (true) {
    if (Time::Scale() != 0) Step();
    log::Guarded("the daily reset", [this] { CheckMidnight(); });
    KeepLag();
    co_await RealSeconds(1);
  }
}

void GlobalTimer::Step() {
  ++UnixServerTimeStampNow;
  SubCount = iTimers.Count();
  for (auto* timers : {&iTimers, &iImmortalTimers}) CallLive(*timers, [](ITimer& timer) { timer.OnTick(); });
}

void GlobalTimer::OnAddTime(int Value) {
  CallLive(iTimers, [Value](ITimer& timer) { timer.OnAddTime(Value); });
}

void GlobalTimer::Handle(const Message& message) {
  if (message.type == Msg::OnBackToMergeScene) ClearTimers();
}

void GlobalTimer::ReadWallClock() {
  wallAtLastFrame_ = ToolHelper::ConvertToUnixTimeNow();
  KeepLag();
}

void GlobalTimer::KeepLag() {
  if (lag_ == keptLag_) return;
  keptLag_ = lag_;
  Prefs::SetString(kLagKey, NumberText(lag_));
}

// At the midnight itself rather than a second before it: the wall clock's date is the same all that second,
// so a reset then would run again at every check until it changed.
void GlobalTimer::SetUnixTimeMidnight() {
  UnixTimeStampMidnight = ToolHelper::ConvertToUnixTime(Host::Current().Clock().Now().Date().AddDays(1));
}

// The day follows the wall clock, as the save's time does, by which the load tells a new day.
void GlobalTimer::CheckMidnight() {
  if (ToolHelper::ConvertToUnixTimeNow() < UnixTimeStampMidnight) return;
  SetUnixTimeMidnight();
  // Before the load there is nothing to reset, and the load makes its own test.
  if (DataController* data = DataController::Instance(); data && data->isInitData) data->StartNewDay();
}

}  // namespace mg
