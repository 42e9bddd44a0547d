// Hands an address to the desktop's own opener, as a single argument and never through a shell.
#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/url_opener.h"

namespace mg {

class DesktopUrlOpener : public IUrlOpener {
 public:
  explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

  void Pump() override;

 private:
  bool Launch(const std::string& url) override;

  std::string program_;
  std::vector<pid_t> running_;
};

}  // namespace mg
