// Keeps its node hidden until a task is done or, with `WithLevel`, until a level is reached. It decides once,
// when it starts.
#pragma once

#include <string>

#include "core/data/data_controller.h"
#include "engine/scene/node.h"

namespace mg {

class UnlockWithTask : public Component {
 public:
  std::string taskId = "0_1_1";
  bool WithLevel = false;
  int Level = 0;

 private:
  void Start() override {
    if (const auto data = DataController::Instance()) {
      node().SetActive(WithLevel ? data->Level() >= Level : data->IsDoneTask(taskId));
    }
  }
};

}  // namespace mg
