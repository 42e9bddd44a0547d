// The order strip of the board screen: one customer card for each main order and each daily order of the
// shown board. After every change on the board it has the cards re-count and sorts the readiest to the front.
#pragma once

#include <string>
#include <vector>

#include "core/bus/message.h"
#include "core/records/game_data.h"
#include "engine/scene/node.h"

namespace mg {

class DailytaskUIController;
class NewTaskUIItemController;

class NewTaskUIController : public Singleton<NewTaskUIController>, public IMessageHandle {
 public:
  Ref<Node> TaskContainer;  // The cards follow its fixed children.
  std::vector<Ref<NewTaskUIItemController>> taskItemControllers;
  Template<NewTaskUIItemController> pfTaskItem;
  Template<DailytaskUIController> pfDailyTaskItem;
  Ref<Node> BtnFinishAll;

  // Adds the cards that are missing, so it may be called again.
  void SetUpData();
  void CheckCanCompleteTask();
  void InitDailyTaskItem(const HeldOrder& order);
  void CheckFinishAllTask();
  // Brings the daily cards in line with the held orders.
  void ResetCurrentDailyTasks();
  NewTaskUIItemController* GetNewTaskUIItemController(const std::string& TaskID) const;
  void RemoveSubcriber();
  void OnBtnFinishAllTaskCick() {}

  // For the cards.
  void MoveToFront(NewTaskUIItemController& card) const;
  void Forget(NewTaskUIItemController& card);

  void Handle(const Message& message) override;

 private:
  void Awake() override { fixedChildren_ = TaskContainer->ChildCount(); }

  size_t fixedChildren_ = 0;
  bool isBuilt_ = false;
};

}  // namespace mg
