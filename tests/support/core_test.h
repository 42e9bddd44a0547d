// A fixture for the game's core with no scenes: the long-lived core objects on a stage, the sandbox services,
// and a handful of small tables in place of the shipped ones. Call Launch first.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "core/data/data_controller.h"
#include "engine/scene/stage.h"
#include "tests/support/base_test.h"

namespace mg {

class CoreTest : public BaseTest {
 protected:
  CoreTest();

  // Starts the game, and with Launch also runs it until its data has loaded.
  void Boot();
  void Launch();
  // Stops it with no chance to save, or as closing the window does. The wall clock keeps its time.
  void Kill();
  void Quit();
  // Frames, with the wall clock following.
  void Run(double seconds);
  // Moves the wall clock alone, whether or not the game is running.
  void Skip(double seconds);

  void SetTable(const std::string& name, const nlohmann::json& table);
  template <class Row>
  void SetTable(const std::string& name, const std::vector<Row>& rows) {
    OverlayAsset("tables/" + name + ".json", ToJson(rows));
  }

  static GameData& Save() { return Data().GetGameData(); }
  static ItemPtr Place(const std::string& id, int board = 0, ITEM_STATUS status = ITEM_STATUS::NONE);
  template <class T>
  static T& Spawn() {
    return Stage::Current().Persistent().AddChild("Test").Add<T>();
  }

  // The lines that a sandbox service has written, and the parameters of the analytics events of one name.
  std::vector<nlohmann::json> SandboxLines(const std::string& service) const;
  std::vector<nlohmann::json> Events(const std::string& name) const;

  std::optional<Host> host;
  std::optional<Stage> stage;
};

}  // namespace mg
