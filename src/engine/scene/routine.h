// Timed behaviour that reads from top to bottom. A Routine is a coroutine that does nothing until a
// component starts it or another routine awaits it.
//
//   Routine Toast::Show(std::string text) {   // Take arguments by value, and never write one as a lambda.
//     label->SetText(std::move(text));
//     co_await RealSeconds(1.333);
//     node().SetActive(false);
//   }
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/ref.h"

namespace mg {

struct RoutineRun;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a routine runs it to its end as part of the awaiting one.
  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    handle_.promise().run = caller.promise().run;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Something to await. A wait for time lasts at least until the next frame.
struct [[nodiscard]] Wait {
  enum class Kind { GameTime, RealTime, EndOfFrame, Condition };

  Kind kind = Kind::RealTime;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
// Game time stands still while the time scale is 0; real time does not.
inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
// Tests at once, then once a frame.
inline Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}

// Turns a callback into something to await. The callback stays harmless after the routine has ended.
//
//   Completion<Reply> reply;
//   server.Ask(reply.Callback());
//   Use(co_await reply);
template <class T>
class Completion {
 public:
  std::function<void(T)> Callback() const {
    return [result = result_](T value) { *result = std::move(value); };
  }
  bool IsDone() const { return result_->has_value(); }

  bool await_ready() const { return IsDone(); }
  void await_suspend(Routine::Handle routine) const {
    Until([result = result_] { return result->has_value(); }).await_suspend(routine);
  }
  T await_resume() const { return result_->value(); }

 private:
  std::shared_ptr<std::optional<T>> result_ = std::make_shared<std::optional<T>>();
};

// Names a started routine. An empty handle, or one whose routine has ended, does nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RoutineRun& run);

  bool IsRunning() const;
  void Stop() const;

 private:
  Ref<RoutineRun> run_;
};

}  // namespace mg
