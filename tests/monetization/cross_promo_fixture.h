// A returning player whose game talks to the development server on loopback, where both ad networks run a
// campaign. The sockets answer in real time, so waits for them give the server real time as well.
#pragma once

#include <chrono>
#include <thread>

#include "core/data/data_controller.h"
#include "core/data/save_file.h"
#include "core/records/item_id.h"
#include "core/scenes/scene_controller.h"
#include "engine/scene/stage.h"
#include "tests/support/game_test.h"
#include "tools/devserver/dev_server.h"

namespace mg {

class AdNetworkTest : public GameTest {
  // The save is drafted under a host of its own, with another seed than the game's.
  static HostOptions Drafting(HostOptions options) {
    options.seed = ~options.seed.value_or(0);
    return options;
  }
  std::optional<Host> drafting_{std::in_place, Drafting(options)};

 protected:
  static constexpr const char* kKinds[] = {"icon.png", "portrait.png", "landscape.png", "portrait.mp4",
                                           "landscape.mp4"};

  AdNetworkTest() : save({{currency_id::kGold, 100}, {currency_id::kGems, 100}, {currency_id::kEnergy, 80}}) {
    server.Start();
    options.settingsJson = fmt::format(
        R"({{"apiHost":"{0}","trackingHost":"{0}","adsHost":"{0}","campaignHost":"{0}"}})", server.Address());
    save.Tutorials = {"10000000",         "3_1_3",           "11100000", "20000000", "204_4_3",
                      "107_6_1",          "209_4_5",         "202_4_5",  "SkinTut",  "tutorialDoubBubble",
                      "tutorialRecharge", "TutShowOrderInfo"};
    save.IIDOnBoard.push_back(NewItem("1_2_4", Point(0)));
    save.Level = 8;
    save.Day = 100;  // no milestone due
    drafting_.reset();
  }
  // The game goes first, so that nothing of it is left talking to a stopped server.
  ~AdNetworkTest() override { Stop(); }

  static bool HasLoaded(const char* scene) {
    const auto scenes = SceneController::Instance();
    return scenes && scenes->currentScene == scene && !scenes->isLoading;
  }

  // The player arrives at the restaurant, past the popups that open by themselves.
  void OpenHome(bool first = true) {
    if (first) {
      drafting_.reset();
      Start(save);
    } else {
      Restart();
    }
    RunUntil([] { return HasLoaded(scene::kDecoration); });
    RunFor(1);
    ClosePopups();
  }
  // The shop and the pack offers that an arrival may open by themselves.
  void ClosePopups() {
    for (int popup = 0; popup < 3 && CanTap("Close"); ++popup) {
      Tap("Close");
      RunFor(0.5);
    }
  }

  // Past any offer that has opened by itself, to the board.
  void GoToBoard() {
    ClosePopups();
    Tap("Play");
    RunUntil([] { return HasLoaded(scene::kMerge); });
  }

  // Runs frames until the condition holds, giving the sockets real time to answer.
  void RunUntilAnswered(const std::function<bool()>& condition, double realSeconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) {
        std::string calls;
        for (const auto& received : server.Log()) calls += " " + received.path;
        throw std::runtime_error("the server's answer never came; it was called at" + calls);
      }
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  bool Cached(const std::string& name) const { return ReadFile(folder.Path() + "/" + name).has_value(); }
  bool AllCached(const std::string& prefix) const {
    return std::ranges::all_of(kKinds, [&](const char* kind) { return Cached(prefix + kind); });
  }
  int Downloads(const std::string& prefix) const {
    int count = 0;
    for (const char* kind : kKinds) count += server.Count(DevServer::kCreatives + prefix + kind);
    return count;
  }
  std::vector<std::string> Bodies(const std::string& path) const {
    std::vector<std::string> bodies;
    for (const auto& received : server.Log()) {
      if (received.path == path) bodies.push_back(received.body);
    }
    return bodies;
  }
  const std::vector<std::string>& OpenedUrls() { return driver().OpenedUrls(); }
  // Where screenshots go when a developer asks for them.
  static const char* Gallery() { return std::getenv("GALLERY"); }

  DevServer server;
  GameData save;
};

}  // namespace mg
