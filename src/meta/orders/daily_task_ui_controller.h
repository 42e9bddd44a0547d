// The card of a daily order. It counts its time limit down, and whether it is served or runs out, the next
// order of its group takes its place. It pays its reward list alone: no experience and no coins for the
// items.
#pragma once

#include "core/clock/timer.h"
#include "meta/orders/new_task_ui_item_controller.h"

namespace mg {

class Image;
class Label;

class DailytaskUIController : public NewTaskUIItemController, public ITimer {
 public:
  Ref<Node> Clock;
  Ref<Label> txtTimeCountDown;
  Ref<Image> imgProgressTimeCOuntDown;
  Template<> infoDailyTask;

  void SetUpData(const HeldOrder& order) override;
  std::string GetCustomerFigure(int number) const override;
  void CheckCanCompleteTask() override;
  bool IsWithdrawn() const override;
  void OnBtnInfoClick();

  void OnTick() override;

 private:
  void PayOrder() override;
  void CloseOrder() override;
  double SecondsLeft() const;
  void ShowTimeLeft();
  void Replace(bool wasServed);

  const mg::DailyGameTask* DailyGameTask = nullptr;
  HeldOrder kv;
  double timeStamp = 0;
  bool unHappy = false;
};

}  // namespace mg
