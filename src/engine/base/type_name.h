// Type names for the log.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace mg {

// A name from typeid as it is written in code. Any other text stays as it is.
inline std::string ReadableTypeName(const char* name) {
  const std::unique_ptr<char, decltype(&std::free)> type(abi::__cxa_demangle(name, nullptr, nullptr, nullptr),
                                                         &std::free);
  return type ? type.get() : name;
}

}  // namespace mg
