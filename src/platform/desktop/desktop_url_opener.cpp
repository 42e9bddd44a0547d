#include "platform/desktop/desktop_url_opener.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace mg {
namespace {

// A mail address carries its text as it was typed, with spaces, accents and '#', which would cut it short.
std::string Escaped(std::string_view url) {
  const bool mail = url.starts_with("mailto:");
  std::string escaped;
  for (const unsigned char c : url) {
    const bool unsafe = c <= ' ' || c > '~' || std::strchr("\"<>\\`", c) || (mail && c == '#');
    escaped += unsafe ? fmt::format("%{:02X}", c) : std::string(1, c);
  }
  return escaped;
}

}  // namespace

bool DesktopUrlOpener::Launch(const std::string& url) {
  std::string address = Escaped(url);
  char* const arguments[] = {program_.data(), address.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, program_.c_str(), nullptr, nullptr, arguments, environ)) {
    log::Warning("Cannot open an address with {}: {}", program_, std::strerror(error));
    return false;
  }
  running_.push_back(child);
  return true;
}

void DesktopUrlOpener::Pump() {
  std::erase_if(running_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace mg
