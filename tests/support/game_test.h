// The whole game, as a player meets it. Set `options`, overlay assets or write files into `folder`, then Start.
#pragma once

#include "tests/support/driven_test.h"

namespace mg {

class GameTest : public DrivenTest {
 protected:
  // Returns with the first scene loaded and no frame run.
  void Start() { Launch(RegisterScenes); }
};

}  // namespace mg
