// The log, on standard error. Errors are for what should never happen in a healthy game: the driver
// collects them, and the whole-game tests expect none.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace mg::log {

enum class Level { Info, Warning, Error };

// Safe to call from any thread.
void Write(Level level, std::string_view text);
// Lines below this level reach the listeners but are not printed.
void SetPrintedLevel(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Hears every line for as long as it exists, on the thread that wrote it and under the log's lock.
class Listener {
 public:
  using Callback = std::function<void(Level, std::string_view)>;

  explicit Listener(Callback callback);
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener();

 private:
  Callback callback_;
};

// Logs the exception being handled. `where` is a text or the type name of the failing object.
void Exception(const char* where);

// Runs `action`; an exception is logged and goes no further.
template <class Action>
void Guarded(const char* where, Action&& action) {
  try {
    action();
  } catch (...) {
    Exception(where);
  }
}

}  // namespace mg::log
