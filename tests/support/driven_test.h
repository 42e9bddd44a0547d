// What StageTest and GameTest share: a driver, and a player's actions under short names. An action that
// cannot be done throws, which fails the test there and then. Names are those of tools/drive/screen.h.
#pragma once

#include "tests/support/base_test.h"
#include "tools/drive/driver.h"

namespace mg {

class DrivenTest : public BaseTest {
 protected:
  static constexpr double kPatience = 10;

  // Interstitials and app-open ads stay out of a test's way unless it sets this before starting.
  bool showsUnaskedAds = false;

  ~DrivenTest() override { Stop(); }

  // Quits as closing the window does. The clock goes on from here at the next start.
  void Stop();
  // Quits, lets some time pass and starts again on the same data folder.
  void Restart(double secondsLater = 0);

  Driver& driver();
  Stage& stage() { return driver().GetStage(); }
  Host& host() { return driver().GetGame().GetHost(); }

  void RunFrames(int count = 1) { driver().RunFrames(count); }
  // Not "Wait", which is what a routine awaits.
  void RunFor(double seconds) { driver().Wait(seconds); }
  // One frame that lasts this long, as the frames of a long tutorial line do together.
  void RunLongFrame(double seconds) { driver().GetGame().Step(seconds); }
  void RunUntil(const std::function<bool()>& condition, double seconds = kPatience);
  // Runs until the node can be tapped.
  void WaitFor(std::string_view name, double seconds = kPatience);
  void Away(double seconds) { driver().Away(seconds); }
  void Tap(std::string_view name) { driver().Tap(name); }
  void Tap(Vec2 pixel) { driver().Tap(pixel); }
  void Tap(const Node& node);
  void Drag(std::string_view from, std::string_view to) { driver().Drag(from, to); }
  void Drag(Vec2 from, Vec2 to) { driver().Drag(from, to); }
  void Type(std::string_view text) { driver().Type(text); }

  // Sits through the rewarded video that is on screen, closes it and waits for its grant.
  void WatchVideo();

  bool CanTap(std::string_view name) { return driver().CanTap(name); }
  bool IsShown(std::string_view name) { return !driver().Look().Find(name).empty(); }
  // The first shown node of that name.
  Node& Find(std::string_view name);
  std::vector<std::string> Texts() { return driver().Look().Texts(); }
  // The sounds heard since the last call.
  std::vector<std::string> TakeSounds() { return driver().Sounds().Take(); }
  void Shot(const std::string& path) { driver().Shot(path); }

  // Starts the driver; `open` fills its stage, now and at each Restart.
  void Launch(std::function<void(Stage&)> open);

 private:
  std::function<void(Stage&)> open_;
  std::optional<Driver> driver_;
};

}  // namespace mg
