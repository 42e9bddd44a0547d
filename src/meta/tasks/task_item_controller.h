// One row of the task list: the task's title, what it needs, and a button that either leads to its claim or
// shows the furniture it is for.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mg {

class Button;
class DisplayItem;
class Label;
struct GameTask;

class TaskItemController : public Component {
 public:
  Ref<Label> taskTitle, txtTaskDes;
  Template<DisplayItem> pfItem;
  Ref<Node> Content;
  Ref<Button> BtnFinish, BtnGo;
  Ref<Node> goType1, goType4_5;  // For a task that needs items, and one that needs a level.
  std::string sfx_task_complete;
  const GameTask* gameTask = nullptr;

  void SetUpData(const GameTask& task);
  void OnBtnFinishClick();
  void OnBtnGoClick();

 private:
  void CloseList();
};

}  // namespace mg
