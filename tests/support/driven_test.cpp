/*
 * Drives a game through its screen, turning a wait or a tap that fails into an exception. Launch
 * keeps the opening function so that Restart can build a fresh driver from it, with the options
 * carrying the clock from one run to the next.
 */
#include "tests/support/driven_test.h"

#include "engine/host/settings.h"

namespace mg {

void DrivenTest::Launch(std::function<void(Stage&)> open) {
  // A silent network never has an app-open ad for the game's return to the foreground.
  if (!showsUnaskedAds) TolerateError("App open ad is not ready yet.");
  open_ = [this, open](Stage& stage) {
    // Done inside the opening function, so that it is applied again at every start.
    if (!showsUnaskedAds)
      Settings::Overlay(R"({"sandbox": {"interstitial": "silent", "appOpen": "silent"}})");
    open(stage);
  };
  Restart();
}

void DrivenTest::Stop() {
  // The clock has to be read while the driver still holds the host. With no driver, the options
  // keep their time.
  if (driver_) options.now = host().Clock().Now();
  driver_.reset();
}

void DrivenTest::Restart(double secondsLater) {
  Stop();
  // After Stop, which sets the time that this adds to.
  options.now = options.now->AddSeconds(secondsLater);
  driver_.emplace(options, open_);
}

Driver& DrivenTest::driver() {
  if (!driver_) throw DriverError("the game has not been started");
  return *driver_;
}

void DrivenTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  if (!driver().WaitUntil(condition, seconds)) throw DriverError("what the test waited for did not happen");
}

void DrivenTest::WaitFor(std::string_view name, double seconds) {
  // Locate throws, and says what is in the way.
  if (!driver().WaitUntil([&] { return CanTap(name); }, seconds)) driver().Locate(name);
}

void DrivenTest::WatchVideo() {
  WaitFor("TestAd/Continue");
  Tap("TestAd/Continue");
  RunFor(0.5);
}

void DrivenTest::Tap(const Node& node) {
  const std::optional<Vec2> point = driver().Look().Reach(node);
  if (!point) throw DriverError(PathOf(node) + " cannot be reached");
  Tap(*point);
}

Node& DrivenTest::Find(std::string_view name) {
  const std::vector<Node*> found = driver().Look().Find(name);
  if (found.empty()) throw DriverError(fmt::format("nothing named {} is shown", name));
  return *found.front();
}

}  // namespace mg
