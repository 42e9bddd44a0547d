#include "tests/support/game_test.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/data/save_file.h"
#include "engine/scene/stage.h"

namespace mg {

void GameTest::PassOpeningStory() {
  // Only the first arrival of a new game has it.
  if (!driver().WaitUntil([this] { return CanTap("Skip"); }, 3)) return;
  Tap("Skip");
  RunFor(1);
  // The way to the first level's work, which follows the story, is left too.
  if (Node* tutorial = stage().ActiveScene().Find("TutorialFirstRun")) {
    tutorial->Destroy();
    RunFor(0.5);
  }
}

void GameTest::Start(const GameData& save) {
  Stop();
  {
    const Host writer(options);
    kSaveFile.Write(save);
  }
  Start();
}

std::vector<nlohmann::json> GameTest::Events(const std::string& name) const {
  std::vector<nlohmann::json> found;
  std::ifstream file(folder.Path() + "/sandbox/analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    const nlohmann::json event = nlohmann::json::parse(line);
    if (event.value("event", "") == name)
      found.push_back(event.value("parameters", nlohmann::json::object()));
  }
  return found;
}

}  // namespace mg
