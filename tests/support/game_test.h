// The whole game, as a player meets it. Set `options`, overlay assets or write files into `folder`, then
// Start.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "tests/support/driven_test.h"

namespace mg {

struct GameData;

class GameTest : public DrivenTest {
 protected:
  // Returns with the first scene loaded and no frame run.
  void Start() { Launch(RegisterScenes); }
  // The same for a returning player, with this as the saved game.
  void Start(const GameData& save);
  // A new game opens on its story; this skips it, as an impatient player would, and takes away the
  // tutorial that follows it, so that the test may go its own way. It does nothing later.
  void PassOpeningStory();
  // The analytics events of that name that the game has sent so far, with their parameters.
  std::vector<nlohmann::json> Events(const std::string& name) const;
};

}  // namespace mg
