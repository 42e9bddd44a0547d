#include "tests/support/game_test.h"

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

}  // namespace mg
