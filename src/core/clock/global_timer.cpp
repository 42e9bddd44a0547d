#include "core/clock/global_timer.h"

#include <algorithm>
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
constexpr char kIdKey[] = "GameClockID";

// One subscriber's failure must not stop the clock.
template <class Call>
void CallLive(WeakList<ITimer>& timers, Call call) {
  timers.OldestFirst([&](ITimer& timer) {
    log::Guarded(typeid(timer).name(), [&] { timer.IsNull() ? timers.Remove(timer) : call(timer); });
  });
}

double KeptLag() { return TryParseDouble(Prefs::GetString(kLagKey)).value_or(0); }

}  // namespace

double GlobalTimer::GetUnixTimeStampNow(bool serverTime) const {
  return serverTime ? UnixServerTimeStampNow : ToolHelper::ConvertToUnixTimeNow() - lag_;
}

DateTime GlobalTimer::LocalUTC() { return Host::Current().Clock().UtcNow(); }

// The game clock is never ahead of the wall clock, nor before the day on which every stamp begins: a lag
// beyond either is damaged.
double GlobalTimer::BoundLag(double lag) {
  return std::clamp(lag, 0.0, std::max(0.0, ToolHelper::ConvertToUnixTimeNow()));
}

void GlobalTimer::OnRegistration() {
  // A damaged lag is played bounded, and kept so at the next keeping.
  keptLag_ = KeptLag();
  lag_ = BoundLag(std::isfinite(keptLag_) ? keptLag_ : 0);
  // The moment the clock first ran tells one device's apart from another's, and the same start the same.
  clockId_ = Prefs::GetString(kIdKey);
  if (clockId_.empty()) {
    clockId_ = NumberText(ToolHelper::ConvertToUnixTimeNow());
    Prefs::SetString(kIdKey, clockId_);
  }
  ReadWallClock();
  SetUnixTimeMidnight();
}

void GlobalTimer::Start() {
  Subscribe(*this, {Msg::OnBackToMergeScene});
  StartRoutine(Run());
}

// A frame at time scale 0 holds the game clock for as long as it really lasted, and no longer: the wall clock
// set back then (daylight saving's end) does not put the game clock ahead, nor does one set forward hold it.
void GlobalTimer::Update() {
  const double wall = ToolHelper::ConvertToUnixTimeNow();
  const double real = Time::RealNow();
  if (Time::Scale() == 0) {
    lag_ = BoundLag(lag_ + std::clamp(wall - wallAtLastFrame_, 0.0, std::max(0.0, real - realAtLastFrame_)));
  }
  wallAtLastFrame_ = wall;
  realAtLastFrame_ = real;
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
  realAtLastFrame_ = Time::RealNow();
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
