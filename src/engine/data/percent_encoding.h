// Makes any text safe as one value in an address or a form.
#pragma once

#include <fmt/format.h>

#include <cctype>
#include <string>
#include <string_view>

namespace mg {

inline std::string PercentEncoded(std::string_view text) {
  std::string encoded;
  for (const unsigned char byte : text) {
    const bool plain =
        (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(byte) != std::string_view::npos;
    encoded += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

}  // namespace mg
