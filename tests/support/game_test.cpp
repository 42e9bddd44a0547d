#include "tests/support/game_test.h"

#include "core/data/save_file.h"

namespace mg {

void GameTest::Start(const GameData& save) {
  Stop();
  {
    const Host writer(options);
    kSaveFile.Write(save);
  }
  Start();
}

}  // namespace mg
