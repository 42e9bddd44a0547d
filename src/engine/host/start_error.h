// Why the game cannot start, in one line meant for the person who started it.
#pragma once

#include <stdexcept>

namespace mg {

struct StartError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace mg
