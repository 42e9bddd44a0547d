// The list of the level's open tasks, with those that can be finished on top. It is filled once, when it
// opens.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace mg {

class TaskItemController;

class TaskPanelController : public Component {
 public:
  Template<TaskItemController> pfTaskItem;
  Ref<Node> TaskContent;
  Ref<Node> goAllDone;  // Shown in place of an empty list.
  Template<> tutorial12000000;
  std::vector<Ref<TaskItemController>> taskItemControllers;

  void SetUpData();
  TaskItemController* GetTaskItemController(const std::string& TaskID) const;
  void OnHide();

 private:
  void Start() override { SetUpData(); }
};

}  // namespace mg
