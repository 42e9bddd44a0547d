// A host with its services and a stage with one empty scene, already running: for components on their own.
#pragma once

#include "tests/support/driven_test.h"

namespace mg {

class StageTest : public DrivenTest {
 protected:
  StageTest() {
    Launch([](Stage& stage) {
      stage.RegisterScene("Test", [](Node&) {});
      stage.LoadScene("Test");
    });
  }

  Node& scene() { return stage().ActiveScene(); }
};

}  // namespace mg
