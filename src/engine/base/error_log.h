// Collects the errors that are logged, from any thread, for as long as it exists.
#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace mg {

class ErrorLog {
 public:
  std::vector<std::string> Lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
  }
  // Answers the lines and forgets them.
  std::vector<std::string> Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  log::Listener listener_{[this](log::Level level, std::string_view text) {
    if (level != log::Level::Error) return;
    const std::lock_guard lock(mutex_);
    lines_.emplace_back(text);
  }};
};

}  // namespace mg
