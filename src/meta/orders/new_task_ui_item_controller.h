// One card of the order strip: a customer, the items asked for and the rewards. A serve is all or nothing,
// and done at the tap: the items leave the board, the rewards are paid, the order closes and the save is
// written. Only the show follows (the items fly in, the customer thanks, the card leaves).
#pragma once

#include <string>
#include <vector>

#include "core/records/game_data.h"
#include "engine/scene/node.h"

namespace mg {

class Animator;
class DisplayItem;
class Figure;

class NewTaskUIItemController : public Component {
 public:
  Ref<Figure> customerFigure;
  Ref<Animator> animator;  // "Appear", "Thanks" and "Leave"
  Template<DisplayItem> pfRequireItem, pfRewardItem;
  Ref<Node> requireHolder, rewardHolder;
  Ref<Node> goChore;  // Stands in for the items of an order that asks for none.
  Ref<Node> BtnFinish;
  Ref<Node> BtnFastFinish;  // May be absent.
  std::string sfx_task_can_done;
  bool IsDailyTask = false;

  const GameTask* gameTask = nullptr;
  std::vector<Ref<DisplayItem>> TaskRequireItems, TaskRewardItems;
  int Score = 0;
  bool PreCheckFinish = false;  // It has been ready before.
  bool isFinish = false;        // It was ready at the last count.
  bool isSevice = false;

  void SetUpData(const GameTask& task);
  virtual void SetUpData(const HeldOrder& /*order*/) {}
  virtual std::string GetCustomerFigure(int number) const;
  virtual void ResetPositionCustomerFigure(int /*number*/) {}
  virtual void CheckCanCompleteTask();
  // The player no longer holds this order.
  virtual bool IsWithdrawn() const { return false; }

  void OnBtnFinishClick();
  // The developer's finish, which takes no items and pays no coins.
  void OnBtnFastFinishClick();
  // Completes and saves a serve that is under way.
  void CompleteServeNow();
  // Walks off and is destroyed.
  void Leave();

 protected:
  virtual void PayOrder();
  virtual void CloseOrder();
  void ShowMood(std::string_view clip);

 private:
  enum class Due { Nothing, Payment, Closing };
  struct Unit {
    std::string itemId;
    Ref<Node> cell;
  };

  void OnDisable() override { CompleteServeNow(); }

  void AddRewardCell(const std::string& key, const std::string& amount);
  void ShowCustomer();
  // Sets the ticks, the button and `isFinish`, and answers the number of satisfied entries.
  int CountItems();
  Routine DoFinish();
  void BeginServe();
  void TakeItems();
  void PayIfDue();
  void SettleServe();

  Due due_ = Due::Nothing;
  std::vector<Unit> unitsToTake_;
  int coinsDue_ = 0;
};

}  // namespace mg
