// What every fixture has: a temporary data folder, a virtual clock, a seed, and the demand that no error is
// logged unless the test takes it. HostTest adds a running Host, for code that needs no scene.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/base/error_log.h"
#include "engine/host/host.h"
#include "tests/support/temp_folder.h"

namespace mg {

class BaseTest : public testing::Test {
 protected:
  BaseTest();
  ~BaseTest() override;

  // The errors logged so far but those tolerated, which then no longer fail the test.
  std::vector<std::string> TakeErrors();
  void AllowErrors() { errorsAllowed_ = true; }
  // An error that the test's own set-up brings about, such as an ad network told to stay silent.
  void TolerateError(std::string line) { tolerated_.push_back(std::move(line)); }
  // Stands in for a shipped file, such as "tables/Item_Data.json", from now on.
  void OverlayAsset(const std::string& relative, const std::string& content);

  TempFolder folder;
  // For the next start. The clock begins on Monday 2027-03-01 at 10:00.
  HostOptions options;

 private:
  ErrorLog errors_;
  bool errorsAllowed_ = false;
  std::vector<std::string> tolerated_;

  std::vector<std::string> Untolerated(std::vector<std::string> lines) const;
};

class HostTest : public BaseTest {
 protected:
  // Stops the host and starts another on the same folder, at the same time of day.
  void Restart();

  std::optional<Host> host{std::in_place, options};
};

}  // namespace mg
