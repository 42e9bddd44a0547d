#include "board/effects/effect_item_controller.h"
#include "board/grid/board_controller.h"
#include "board/item/base_item_controller.h"
#include "engine/draw/image.h"
#include "engine/tween/tween.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr float kServeSeconds = 0.5f;
constexpr float kSpawnEffectSeconds = 0.5f;
constexpr float kNodDistance = 18;
// A new item travels in an arc, as high as this share of its way.
constexpr float kArcShare = 0.3f;
constexpr float kMaxArcHeight = 90;

}  // namespace

void BaseItemController::SetTranformParent(Node& parent) { node().SetParent(parent); }

void BaseItemController::RaiseAboveBoard() {
  EndSlide();
  // An item taken from a cell that a tutorial has lifted must stay above that tutorial's overlay.
  const std::optional<int> cellOrder = node().Parent()->Sorting();
  SetTranformParent(*BoardController->itemHoldersContain);
  node().SetSorting(cellOrder ? *cellOrder + 1 : layer::kDraggedItem).touchable = false;
}

void BaseItemController::SettleIn(IHolder& cell, float seconds) {
  if (IsLifted()) BoardController->CurrentMoveItem = nullptr;
  SetTranformParent(cell.node());
  DoMoveToCenter(false, seconds);
}

void BaseItemController::DoResetLocalPosition() {
  if (!parentToReturnTo) return;
  SettleIn(*parentToReturnTo, kReturnSeconds);
  RemovePlaceHolder();
}

void BaseItemController::DoMoveToCenter(bool showEffect, float time) {
  StopSlide();
  // On its way the item must not catch the next tap on the generator that it came from.
  canTap = node().touchable = false;
  // Its cell is drawn over the others while it slides. A count rather than a move among the siblings, so that
  // slides that overlap each put back only what they took.
  raisedCell_ = node().Parent();
  ++raisedCell_->siblingOrder;
  SetActiveItemEff(ITEM_EFFECT::effCanMerge, false);

  const Vec2 from = node().position, scale = node().scale;
  const float arc = showEffect ? std::min(kMaxArcHeight, glm::length(from) * kArcShare) : 0;
  slide_ = tween::Value(node(), 0, 1, time, [=, this](float t) {
             node().position = from * (1 - t) - Vec2(0, arc * std::sin(t * kPi));
             node().scale = glm::mix(scale, Vec2(1), t);
           }).OnComplete(*this, [=, this] {
    EndSlide();
    if (showEffect)
      EffectItemController->SetDelayActiveItemEff(ITEM_EFFECT::effSpawn, false, kSpawnEffectSeconds);
  });
}

void BaseItemController::StopSlide() {
  if (Tween* slide = std::exchange(slide_, nullptr)) slide->Stop();
  if (Node* cell = std::exchange(raisedCell_, nullptr)) --cell->siblingOrder;
}

void BaseItemController::EndSlide() {
  StopSlide();
  node().SetSorting(std::nullopt);
  canTap = node().touchable = true;
}

void BaseItemController::MoveServe(Node& target) {
  RaiseAboveBoard();
  canTap = false;
  EffectItemController->SetActiveSelecting(false);
  slide_ = tween::MoveWorld(node(), target.WorldPosition(), kServeSeconds)
               .With(Ease::InOut)
               .OnComplete(*this, [this] { ReturnToPool(); });
}

void BaseItemController::DOCanMergeAnimation(Vec2 direction) {
  if (!BoardController->AddItemDoCanMergeAnimation(this)) return;
  if (direction == Vec2(0)) return EffectItemController->PlayAnimationItemMergeOn();
  nod_.Stop();
  nod_ = StartRoutine(Nod(direction));
}

Routine BaseItemController::Nod(Vec2 direction) {
  while (true) {
    co_await tween::Move(Icon->node(), direction * kNodDistance, 0.3f).With(Ease::Out).Done();
    co_await Seconds(0.3);
    co_await tween::Move(Icon->node(), Vec2(0), 0.2f).With(Ease::InOut).Done();
    co_await Seconds(1);
  }
}

void BaseItemController::KillCanMergeAnimation() {
  nod_.Stop();
  tween::StopAll(Icon->node());
  Icon->node().At(0, 0).scale = Vec2(1);
  PlayRestingAnimation();
}

void BaseItemController::PlayRestingAnimation() {
  if (Is(ITEM_STATUS::DOUBLE_BUBBLE)) return;
  if (itemData->CurrentItemCandrop > 0) {
    EffectItemController->PlayAnimationItemTouchIdle();
  } else if (itemData->CurrentSubTypeItemCandrop <= 0) {
    EffectItemController->PlayAnimationDefault();
  }
}

void BaseItemController::DOSpawnAnimation() { EffectItemController->DOSpawnAnimation(); }

}  // namespace mg
