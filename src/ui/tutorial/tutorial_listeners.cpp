/*
 * Runs the guided steps of the tutorial on the live board: merging two items, drawing drops from a
 * generator, storing an item, and waiting for a reward popup. A step begins once, finds the cells
 * it needs, lifts them above the shade and listens for the message that proves the player did it.
 * It then unsubscribes, puts the lifted nodes back and calls Next; if what it needs is not on the
 * board, it moves on without waiting. LiftedObjects, HandLoop and WaitForRewardPopup are shared
 * between the steps.
 */
#include "ui/tutorial/tutorial_listeners.h"

#include <algorithm>

#include "board/game_play_controller.h"
#include "board/grid/holder.h"
#include "board/inventory/inventory_holder.h"
#include "board/item/item.h"
#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/motion/skeletal_ui_animation_controller.h"
#include "engine/scene/stage.h"
#include "engine/tween/tween.h"
#include "meta/rewards/reward_panel_controller.h"
#include "services/firebase/firebase_service_controller.h"
#include "ui/theme/theme.h"
#include "ui/tutorial/hand_facing.h"
#include "ui/tutorial/tutorial_states.h"

namespace mg {
namespace {

constexpr float kHandDelay = 0.5f;
constexpr float kHandTravel = 1.25f;
// Has to cover the delay and the travel, 0.5 + 1.25 = 1.75 seconds; the other 0.15 is a rest at
// the target before the hand jumps back.
constexpr double kHandPass = 1.9;
// The fingertip rests on the inventory button a little off its centre, towards the side the hand hangs on.
constexpr Vec2 kInventoryHandOffset{24, 24};

void LogFunnel(const std::string& step) {
  if (auto firebase = FirebaseServiceController::Instance()) firebase->LogUserGuideByStep(step);
}

RewardPanelController* FindRewardPopup() {
  return Stage::Current().ActiveScene().GetInChildren<RewardPanelController>();
}

// Checks once a frame until the popup is gone or closing. The popup lies below the tutorial's shade and
// hand, which step aside meanwhile.
Routine WaitForRewardPopup(Ref<Node> step, Ref<SkeletalUiAnimationController> hand,
                           Ref<RewardPanelController>* rpc) {
  *rpc = FindRewardPopup();
  // With no popup open, the caller goes on at once and shade and hand are left alone.
  if (!*rpc) co_return;
  TutorialRoot::SetShaded(*step, false);
  if (hand) hand->node().SetActive(false);
  while (*rpc && !(*rpc)->isClose) co_await NextFrame();
  // The step's node may be gone by the time the popup closes, hence the check. The shade comes
  // back, but the hand stays off.
  if (step) TutorialRoot::SetShaded(*step, true);
}

std::vector<Ref<IHolder>> Refs(const std::vector<IHolder*>& cells) { return {cells.begin(), cells.end()}; }

}  // namespace

// ---- Lifting.

void LiftedObjects::Lift(Node& node) {
  // A node lifted twice keeps the sorting recorded the first time; a second record would hold
  // kLifted as if it were the node's own.
  const bool already = std::ranges::any_of(lifted_, [&](const auto& entry) { return entry.first == &node; });
  if (!already) lifted_.emplace_back(node, node.Sorting());
  node.SetSorting(layer::kLifted);
}

void LiftedObjects::UnliftAll() {
  for (auto entry = lifted_.rbegin(); entry != lifted_.rend(); ++entry) {
    // Nodes destroyed meanwhile are passed over. As the list is emptied afterwards, a repeated
    // call, such as the one from OnDestroy after a finished step, does nothing.
    if (entry->first) entry->first->SetSorting(entry->second);
  }
  lifted_.clear();
}

Routine HandLoop(Ref<SkeletalUiAnimationController> hand, Vec2 from, Vec2 to, Vec2 toOffset) {
  if (!hand) co_return;
  // Whole on the screen at both ends, pointing the same way all along.
  const HandTip tips[] = {{from}, {to, toOffset}};
  // One facing serves both ends, so the hand does not flip on its way. The offset is mirrored with
  // it: {24, 24} facing (-1, 1) becomes {-24, 24}.
  const HandFacing facing = FaceHand(Stage::Current().ActiveScene().WorldRect(), tips);
  hand->node().scale = facing;
  to += toOffset * facing;
  // Repeats until the hand is gone or the routine is stopped from outside; code after an awaited
  // HandLoop should not count on being reached soon.
  while (hand) {
    Node& node = hand->node();
    node.SetActive(true).SetWorldPosition(from);
    hand->PlayAnimation("press", false);
    hand->AddAnimation("idle", false, 0);
    tween::MoveWorld(node, to, kHandTravel).Delay(kHandDelay).With(Ease::InBack).RealTime();
    co_await RealSeconds(kHandPass);
  }
}

// ---- The guided merge.

void MergeEventListenerTutorial::OnEnable() {
  // The node can be switched off and on again during the step; only the first time starts it.
  if (entered_) return;
  entered_ = true;
  guiding_ = StartRoutine(Begin());
}

Routine MergeEventListenerTutorial::Begin() {
  co_await RealSeconds(0);
  const auto board = GamePlayController::Instance();
  const ItemDataBase* record = Data().GetItemDataBase(itemId);
  if (!board || !record) co_return Next();
  // The merge message carries the id of the result, not of the two items merged, so this is what
  // Handle compares with.
  mergeId = record->MergeID;
  activeHolders.clear();
  for (IHolder* cell : board->GetItemHoldersContainItem(itemId)) {
    if (cell->GetChildIngameItemData()->CanMerge()) activeHolders.emplace_back(cell);
  }
  // A merge needs two: with fewer the player could not go on.
  if (activeHolders.size() < 2) co_return Next();
  Subscribe(*this, {Msg::OnItemMerged});

  const auto movable = std::ranges::find_if(
      activeHolders, [](const Ref<IHolder>& cell) { return cell->GetChildIngameItemData()->CanMove(); });
  // The hand drags from the first holder to the second, so an item that can be moved has to come
  // first.
  if (movable != activeHolders.end()) std::iter_swap(activeHolders.begin(), movable);
  const auto webbed = std::ranges::find_if(activeHolders, [](const Ref<IHolder>& cell) {
    return cell->GetChildIngameItemData()->ITEM_STATUS == ITEM_STATUS::COBWEBBED;
  });
  // A cobwebbed item, if there is one, becomes the target. From [webbed, plain, plain], where only
  // the plain ones can move, the swap above gives [plain, webbed, plain], and this one leaves it
  // so.
  if (webbed != activeHolders.end()) std::iter_swap(activeHolders.begin() + 1, webbed);

  for (auto cell = activeHolders.rbegin(); cell != activeHolders.rend(); ++cell)
    lifted_.Lift((*cell)->node());
  co_await HandLoop(handTutorial, activeHolders[0]->GetPosition(), activeHolders[1]->GetPosition());
}

void MergeEventListenerTutorial::Handle(const Message& message) {
  if (message.type != Msg::OnItemMerged || message.As<ItemEvent>().itemId != mergeId) return;
  if (mergeId == "1_1_2") LogFunnel("3_merge_1stItem");
  Unsubscribe(*this, {Msg::OnItemMerged});
  lifted_.UnliftAll();
  // Each pass of the hand's loop switches the hand on again, so it has to end before the popup
  // wait hides the hand.
  guiding_.Stop();
  StartRoutine(IEWaitReceiveDiscoveryReward());
}

Routine MergeEventListenerTutorial::IEWaitReceiveDiscoveryReward() {
  co_await WaitForRewardPopup(node(), handTutorial, &rpc);
  Next();
}

// Covers a step destroyed halfway, which would otherwise leave its cells on the lifted layer.
void MergeEventListenerTutorial::OnDestroy() { lifted_.UnliftAll(); }

// ---- Drops from a generator.

void MergeSpawnEventListener::OnEnable() {
  if (entered_) return;
  entered_ = true;
  StartRoutine(Begin());
}

Routine MergeSpawnEventListener::Begin() {
  const auto board = GamePlayController::Instance();
  if (board) activeHolders = Refs(board->GetItemHoldersContainItem(itemId));
  if (activeHolders.empty()) co_return Next();
  Subscribe(*this, {Msg::OnItemSpawned});
  co_await NextFrame();
  // The loop runs to the end, so of several cells that can merge the last one is chosen.
  for (const Ref<IHolder>& cell : activeHolders) {
    if (cell && cell->GetChildIngameItemData() && cell->GetChildIngameItemData()->CanMerge())
      activeHolder = cell;
  }
  if (activeHolder) {
    lifted_.Lift(activeHolder->node());
    for (Node* marker : {focusFrame.Get(), iteractBtn.Get()}) {
      if (marker) marker->SetWorldPosition(activeHolder->GetPosition());
    }
  }
  currentCount = 0;
}

void MergeSpawnEventListener::Handle(const Message& message) {
  if (message.type != Msg::OnItemSpawned || message.As<ItemEvent>().itemId != spawnId) return;
  // With numberRequired at 3, the first two matching drops return here and the third finishes the
  // step.
  if (++currentCount != numberRequired) return;
  if (itemId == "1_2_4") LogFunnel("4_tap_fridge");
  Unsubscribe(*this, {Msg::OnItemSpawned});
  lifted_.UnliftAll();
  Next();
}

void MergeSpawnEventListener::OnClickItem() {
  if (!activeHolder) return;
  // The item is looked up at the moment of the click, as the cell may have been emptied since the
  // step began.
  if (IItem* item = activeHolder->GetIItem()) item->OnSelectItem(true);
}

void MergeSpawnEventListener::OnDestroy() { lifted_.UnliftAll(); }

// ---- Into the inventory.

void DropInventoryTutorial::OnEnable() {
  if (entered_) return;
  entered_ = true;
  StartRoutine(Begin());
}

Routine DropInventoryTutorial::Begin() {
  co_await RealSeconds(0);
  // The hint stays suspended until Finish gives it back, which is why the early exits below call
  // Finish and not Next.
  TutorialRoot::SuspendHint(node(), true);
  const auto board = GamePlayController::Instance();
  IItem* item = board ? board->GetItemControllerByItemID(kStoredItem, ITEM_STATUS::NONE) : nullptr;
  // Without an ice tray, any plain item that no order needs shows the way as well.
  if (!item && board) item = board->GetAnItemCanDropIntoInventory();
  // Without the item, or the button, there is nothing to show: the board is given back at once.
  if (!item || !board->BtnInventory) co_return Finish();
  IHolder* cell = board->GetItemHolder(item->GetIngameItemData()->Point);
  if (!cell) co_return Finish();
  activeHolders = {cell};
  Subscribe(*this, {Msg::OnTutorial20000000});
  lifted_.Lift(cell->node());
  lifted_.Lift(*board->BtnInventory);
  co_await HandLoop(handTutorial, cell->GetPosition(), board->BtnInventory->WorldPosition(),
                    kInventoryHandOffset);
}

void DropInventoryTutorial::Handle(const Message& message) {
  if (message.type != Msg::OnTutorial20000000) return;
  Unsubscribe(*this, {Msg::OnTutorial20000000});
  LogFunnel("8_storagebox_try");
  Finish();
}

void DropInventoryTutorial::Finish() {
  // Finish can come before anything was lifted; the list is then empty and this does nothing.
  lifted_.UnliftAll();
  TutorialRoot::SuspendHint(node(), false);
  const auto board = GamePlayController::Instance();
  if (board && board->BtnInventory) board->BtnInventory->Get<InventoryHolder>()->CanClick = true;
  Next();
}

void DropInventoryTutorial::OnDestroy() { lifted_.UnliftAll(); }

// ---- A reward popup.

void WaitPanelDiscoveryTutorial::OnEnable() {
  if (entered_) return;
  entered_ = true;
  StartRoutine(IEWaitReceiveDiscoveryReward());
}

Routine WaitPanelDiscoveryTutorial::IEWaitReceiveDiscoveryReward() {
  // This step has no hand of its own, so only the shade steps aside for the popup.
  co_await WaitForRewardPopup(node(), nullptr, &rpc);
  Next();
}

}  // namespace mg
