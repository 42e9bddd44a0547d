/*
 * Gathers the errors logged during a test and fails it at the end if untolerated ones are left,
 * unless the test allows errors. Taking them empties the log, so errors taken earlier no longer
 * count.
 */
#include "tests/support/base_test.h"

#include <algorithm>
#include <cstdlib>

namespace mg {

BaseTest::BaseTest()
    : options{.dataFolder = folder.Path(), .flushWrites = false, .seed = 1, .now = DateTime(2027, 3, 1, 10)} {
  log::SetPrintedLevel(log::Level::Error);
#if __has_feature(address_sanitizer)
  // The OpenGL drivers leak when they are unloaded, which would be taken for a leak of ours.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
#endif
}

BaseTest::~BaseTest() {
  if (!errorsAllowed_) EXPECT_THAT(Untolerated(errors_.Lines()), testing::IsEmpty()) << "errors were logged";
}

std::vector<std::string> BaseTest::TakeErrors() { return Untolerated(errors_.Take()); }

std::vector<std::string> BaseTest::Untolerated(std::vector<std::string> lines) const {
  // Compares whole lines, so a tolerated text must match exactly.
  std::erase_if(lines, [&](const std::string& line) { return std::ranges::count(tolerated_, line) > 0; });
  return lines;
}

void BaseTest::OverlayAsset(const std::string& relative, const std::string& content) {
  options.assetOverlay[relative] = content;
  if (Host::IsRunning()) Host::Current().OverlayAsset(relative, content);
}

void HostTest::Restart() {
  // Read first, because emplace destroys the running host, and its clock with it, before it builds
  // the next.
  if (host) options.now = host->Clock().Now();
  host.emplace(options);
}

}  // namespace mg
