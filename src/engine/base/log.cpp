/*
 * Prints each line on standard error and then hands it to the listeners, one line at a time under
 * a single lock. A Listener registers the address of its own callback and removes it under that
 * same lock, so its destructor waits while another thread is still calling it.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/type_name.h"

namespace mg::log {
namespace {

struct State {
  State() { logger.set_pattern("%T.%e %^%l%$ %v"); }

  // Recursive, so that a callback which logs can take the lock again on its own thread.
  std::recursive_mutex mutex;
  spdlog::logger logger{"marigold", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  std::vector<const Listener::Callback*> listeners;
};

State& Shared() {
  // Built on first use, so it is ready even for a line written while other statics are being set
  // up.
  static State state;
  return state;
}

spdlog::level::level_enum Translate(Level level) {
  // In the order of Level, whose value is the index.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

}  // namespace

void Write(Level level, std::string_view text) {
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  state.logger.log(Translate(level), spdlog::string_view_t(text.data(), text.size()));
  for (const auto* listener : state.listeners) (*listener)(level, text);
}

void SetPrintedLevel(Level level) { Shared().logger.set_level(Translate(level)); }

Listener::Listener(Callback callback) : callback_(std::move(callback)) {
  const std::lock_guard lock(Shared().mutex);
  Shared().listeners.push_back(&callback_);
}

Listener::~Listener() {
  const std::lock_guard lock(Shared().mutex);
  std::erase(Shared().listeners, &callback_);
}

void Exception(const char* where) {
  try {
    // Throws the current exception again to learn its type, so this must run inside a catch block;
    // with no exception in flight it ends the program.
    throw;
  } catch (const std::exception& error) {
    Error("{}: {}", ReadableTypeName(where), error.what());
  } catch (...) {
    Error("{}: unknown exception", ReadableTypeName(where));
  }
}

}  // namespace mg::log
