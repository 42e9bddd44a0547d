/*
 * Gives a board item the look and marks that the status in its record calls for, and carries out
 * the changes that time and merges bring. SetUpItemStatus picks the branch: a free item gets its
 * producing marks, a covered one a picture over its icon. A bubble also joins the global clock and
 * breaks into a coin when its time is up. UnLockSealCarton writes the new status into the record
 * first and then has the look rebuilt from it.
 */
#include "board/effects/effect_item_controller.h"
#include "board/grid/board_controller.h"
#include "board/item/item_controller.h"
#include "board/item/item_rules.h"
#include "core/audio/audio_controller.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/resource_helper.h"
#include "engine/draw/image.h"
#include "engine/host/random.h"

namespace mg {
namespace {

// Places in ResourceHelper::itemStaus.
constexpr int kBubblePicture = 1;
constexpr int kCobwebPicture = 2;
constexpr int kFirstCartonPicture = 3;
constexpr int kCartonPictures = 3;

constexpr char kFigureMarker[] = "figure_";
constexpr int kPriorityStep = 1000;
// A freed item pops twice, which tells it from one that has just arrived.
constexpr int kReleasePops = 2;

}  // namespace

void BaseItemController::SetUpItemStatus() {
  EffectItemController->PlayAnimationDefault();
  SetActiveItemEff(ITEM_EFFECT::goImgEffect, !Is(ITEM_STATUS::NONE));
  SetIcon();
  switch (itemData->ITEM_STATUS) {
    case ITEM_STATUS::NONE:
      SetUpItemStatusNone();
      break;
    case ITEM_STATUS::DOUBLE_BUBBLE:
      ShowStatusPicture(kBubblePicture);
      // A record whose time is already up turns into a coin here, before it gets the bubble
      // animation or a place on the clock.
      if (HasBubbleExpired()) return BreakBubble();
      EffectItemController->PlayAnimationItemBubble();
      GlobalTimer::Instance()->SubcribeITimer(*this);
      break;
    case ITEM_STATUS::COBWEBBED:
      ShowStatusPicture(kCobwebPicture);
      break;
    case ITEM_STATUS::SEAL_CARTON:
    case ITEM_STATUS::SEAL_TO_NONE:
      ShowStatusPicture(kFirstCartonPicture + Random::Range(0, kCartonPictures));
      break;
  }
}

void BaseItemController::SetUpItemStatusNone() {
  SetActiveItemEff(ITEM_EFFECT::effItemType4,
                   ResourceHelper::Instance()->CanEffectItemHightLightBlue(itemData->ID));
  EffectItemController->SetActiveMax(itemDataBase->MergeID == "0");
  SetUpProducingParts();
}

void BaseItemController::SetIcon() {
  const std::string& iconId = itemDataBase->IconID;
  const bool isFigure = iconId.starts_with(kFigureMarker);
  Icon->grey = Is(ITEM_STATUS::COBWEBBED);
  Icon->SetSprite("icon_" + (iconId.empty() || isFigure ? itemData->ID : iconId));
  Icon->SetNativeSize();

  // A figure has no grey look, so under a cobweb its still picture stands in for it, as it does for a figure
  // that cannot be loaded.
  const bool visible = itemData->CanTap();
  // The tests run from left to right, so no animated icon is spawned for a hidden, plain or
  // cobwebbed item.
  const bool animated = visible && isFigure && !Icon->grey && EffectItemController->SpawnAnimatedIcon(iconId);
  Icon->SetEnabled(visible && !animated);
}

void BaseItemController::ShowStatusPicture(int index) {
  EffectItemController->SetImgEffect(ResourceHelper::Instance()->itemStaus.at(index));
}

bool BaseItemController::HasBubbleExpired() const {
  // A bubble stamped at 1000 is still whole at 1058.9 and has expired at 1059, as the limit itself
  // counts.
  return GameNow() - itemData->BubbleTimeStamp >= kBubbleSeconds;
}

void BaseItemController::BreakBubble() {
  // DropBubbleOf refuses an id that is on this list, so the entry has to go before another bubble
  // of that id can appear.
  Data().RemoveListBubbleID(itemData->ID);
  Change2OtherItem(item_id::kCoin, false);
}

void BaseItemController::TickBubble() {
  if (!HasBubbleExpired() || WatchingAdsBubble) return;
  BreakBubble();
  PlaySoundGamePlay("sfx_bubble_break");
  if (itemData->ID == item_id::kTimeSkip) ItemController::canAddBubble209_4_1 = true;
  if (itemData->ID == kLuckyGiftItem) ItemController::canAddBubbleLuckyGift = true;
}

void BaseItemController::UnLockSealCarton() {
  if (itemData->CanTap()) return;
  // SEAL_CARTON leaves a cobweb behind, while the other sealed status frees the item at once. The
  // old status has to be read before the next line overwrites it.
  const bool cobwebbed = Is(ITEM_STATUS::SEAL_CARTON);
  itemData->ITEM_STATUS = cobwebbed ? ITEM_STATUS::COBWEBBED : ITEM_STATUS::NONE;
  ReSetUpData();
  EffectItemController->DOSpawnAnimation(kReleasePops);
  if (cobwebbed) SetActiveItemEff(ITEM_EFFECT::effUnLockSealCarton, true);
}

// The hint prefers merges that clear the board: those that free a cobweb or open a carton.
void BaseItemController::CalculatePriority() {
  const bool besideCarton =
      std::ranges::any_of(BoardController->GetNeighbor10Point(itemData->Point), [](IHolder* cell) {
        const ItemPtr neighbour = cell->GetChildIngameItemData();
        return neighbour && neighbour->ITEM_STATUS == ITEM_STATUS::SEAL_CARTON;
      });
  const bool bound = Is(ITEM_STATUS::COBWEBBED) || Is(ITEM_STATUS::SEAL_TO_NONE);
  // The two grounds add up: a cobwebbed item beside a sealed carton gets 2000, one ground alone
  // gives 1000, and neither gives 0.
  Priority = (bound ? kPriorityStep : 0) + (besideCarton ? kPriorityStep : 0);
}

void BaseItemController::SetUpChestMarks() {
  // An idle chest goes without its mark while CurrentUnlockChest names a chest that is being
  // unlocked. FinishIfDue empties that field when the wait is over.
  const bool canOpen =
      IsChestOrOvenIn(unlock_state::kIdle) && Data().GetGameData().CurrentUnlockChest.empty();
  EffectItemController->SetActiveCanOpenChest(canOpen);
  SetActiveItemEff(ITEM_EFFECT::goOpenMe, canOpen && !ResourceHelper::Instance()->IsDoneTask0_1_12);
}

void BaseItemController::SetEnableCanOpenChest(bool active) {
  // A mark on a carton would give its content away.
  EffectItemController->SetEnableCanOpenChest(active && Is(ITEM_STATUS::NONE), itemData->UnlockStart);
}

}  // namespace mg
