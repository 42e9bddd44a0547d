// The tutorials' scripts: what each one says, points at and waits for. Each reads from top to bottom as the
// player meets it; the builder in tutorial_view.cpp makes the nodes.
#include "board/game_play_controller.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/item/item.h"
#include "core/widgets/display_item.h"
#include "engine/ui/button.h"
#include "meta/orders/new_task_ui_controller.h"
#include "meta/orders/new_task_ui_item_controller.h"
#include "ui/hud/ui_controller.h"
#include "ui/tutorial/tutorial_relays.h"
#include "ui/tutorial/tutorial_view.h"

namespace mg {
namespace {

using namespace speaker;
using dialog_type::kTop;

// ---- What the steps point at. Each is looked up when its step starts.

NewTaskUIItemController* FirstOrder() {
  const auto orders = NewTaskUIController::Instance();
  if (!orders) return nullptr;
  for (const auto& card : orders->taskItemControllers) {
    if (card) return card.Get();
  }
  return nullptr;
}

Node* ServeButton() {
  NewTaskUIItemController* order = FirstOrder();
  return order ? order->BtnFinish.Get() : nullptr;
}

Node* FirstNeededItem() {
  NewTaskUIItemController* order = FirstOrder();
  if (!order || order->TaskRequireItems.empty() || !order->TaskRequireItems.front()) return nullptr;
  return &order->TaskRequireItems.front()->node();
}

Node* RechargeButton() {
  const auto ui = UIController::Instance();
  return ui && ui->InfoDetailController ? ui->InfoDetailController->btnRechargeOrSpeedUp.Get() : nullptr;
}

Node* UnlockButton() {
  const auto ui = UIController::Instance();
  return ui && ui->InfoDetailController ? ui->InfoDetailController->btnUnlock.Get() : nullptr;
}

TutorialScript::Target ItemOnBoard(std::string id, ITEM_STATUS status = ITEM_STATUS::NONE) {
  return [id = std::move(id), status]() -> Node* {
    const auto board = GamePlayController::Instance();
    IItem* item = board ? board->GetItemControllerByItemID(id, status) : nullptr;
    return item ? &item->node() : nullptr;
  };
}

// ---- How a tap is passed on.

// Two taps on the item: the first selects it, the second uses it.
TutorialScript::Wiring TapItem(std::string id) {
  return [id = std::move(id)](Node& step, Button& tap) {
    auto& relay = step.Add<TapHereTutorial>();
    relay.ItemID = id;
    tap.OnClick(relay, &TapHereTutorial::OnClickOnItem);
  };
}

template <class Component>
TutorialScript::Wiring Relay(void (Component::*operation)()) {
  return [operation](Node& step, Button& tap) { tap.OnClick(step.Add<Component>(), operation); };
}

// A special item on the board: say what it is, then have it tapped.
Node& ExplainItem(Node& parent, const char* name, const char* id, const char* about, const char* tapLine) {
  return TutorialScript(parent, name)
      .Say({kNanaHappy, about})
      .Press({kNana, tapLine}, ItemOnBoard(id), TapItem(id))
      .End();
}

}  // namespace

Node& BuildFirstBoardTutorial(Node& parent) {
  return TutorialScript(parent, "TutorialFirstBoard")
      .Say({kNana, "tut_board_welcome"})
      .Merge("1_1_1", {kNana, "tut_board_merge_cubes"})
      .Merge("1_1_2", {kPosyHappy, "tut_board_merge_trays"})
      .Merge("1_1_3", {kNana, "tut_board_merge_boxes"})
      .Say({kNanaHappy, "tut_board_fridge"})
      .TapGenerator("1_2_4", "2_1_1", 2, {kNana, "tut_board_tap_fridge"})
      .Merge("2_1_1", {kPosy, "tut_board_merge_milk"})
      .Press({kNanaHappy, "tut_board_serve"}, ServeButton, Relay(&InstructionServeTutorial::OnBtnGoClick))
      .Say({kPosyHappy, "tut_board_done"})
      .End();
}

Node& BuildStoreInInventoryTutorial(Node& parent) {
  return TutorialScript(parent, "TutorialStore")
      .Say({kPosyWorried, "tut_store_full", kTop})
      .StoreInInventory({kNana, "tut_store_drag", kTop})
      .Say({kNanaHappy, "tut_store_done", kTop})
      .End();
}

Node& BuildCoinStackTutorial(Node& parent) {
  return ExplainItem(parent, "TutorialCoins", "204_4_3", "tut_coins_about", "tut_coins_tap");
}

Node& BuildEnergyStormTutorial(Node& parent) {
  return ExplainItem(parent, "TutorialEnergy", "202_4_5", "tut_energy_about", "tut_energy_tap");
}

Node& BuildNanasChestTutorial(Node& parent) {
  return ExplainItem(parent, "TutorialChest", "107_6_1", "tut_chest_about", "tut_chest_tap");
}

Node& BuildTimeSkipTutorial(Node& parent) {
  return ExplainItem(parent, "TutorialTimeSkip", "209_4_5", "tut_timeskip_about", "tut_timeskip_tap");
}

Node& BuildBubbleTutorial(Node& parent) {
  const auto selectBubble = [](Node& step, Button& tap) {
    auto& relay = step.Add<BreakDoubleBubbleTutorial>();
    relay.ItemID = "209_4_1";
    tap.OnClick(relay, &BreakDoubleBubbleTutorial::OnSelectBubleClick);
  };
  return TutorialScript(parent, "TutorialBubble")
      .Press({kPosyHappy, "tut_bubble_about"}, ItemOnBoard("209_4_1", ITEM_STATUS::DOUBLE_BUBBLE),
             selectBubble)
      .Press({kNana, "tut_bubble_break"}, UnlockButton,
             Relay(&BreakDoubleBubbleTutorial::OnBtnUnlockBubleClick))
      .Say({kNanaHappy, "tut_bubble_done"})
      .End();
}

Node& BuildRechargeTutorial(Node& parent) {
  return TutorialScript(parent, "TutorialRecharge")
      .Say({kPosyWorried, "tut_recharge_tired"})
      .Press({kNanaHappy, "tut_recharge_free"}, RechargeButton, Relay(&RechargeTutorial::OnClickBtnRecharge))
      .End();
}

Node& BuildOrderInfoTutorial(Node& parent) {
  return TutorialScript(parent, "TutorialOrderInfo")
      .Press({kNana, "tut_order_info"}, FirstNeededItem, Relay(&ShowOrderInfoController::OnShowOrderClick))
      .End();
}

Node& BuildDailyOrderTutorial(Node& parent) {
  return TutorialScript(parent, "TutorialDailyOrders")
      .Talk(kNanaHappy, kPosy, "tut_daily_orders", TutorialScript::Side::Left)
      .Talk(kNana, kPosyHappy, "tut_daily_orders_reply", TutorialScript::Side::Right)
      .End();
}

}  // namespace mg
