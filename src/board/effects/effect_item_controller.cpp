/*
 * Each mark is a pooled node in an array indexed by effect, and a filled slot is what counts as
 * showing. The recharge clock has its own node and a routine that winds it. While that routine
 * runs, ignoreChangeClock makes direct changes to marks and clock return without effect, and
 * delayed ones wait for it to drop. Resetting for a new record therefore stops the routine and
 * lowers the flag before it removes anything.
 */
#include "board/effects/effect_item_controller.h"

#include "core/records/ingame_item_data.h"
#include "core/resource_helper.h"
#include "engine/anim/animator.h"
#include "engine/anim/figure.h"
#include "engine/anim/rig.h"
#include "engine/draw/image.h"
#include "engine/tween/tween.h"

namespace mg {
namespace {

using enum ITEM_EFFECT;

constexpr Vec2 kClockCorner{50, -50};
// The one clip of an animated icon.
constexpr char kAnimatedIconClip[] = "animation";

// HideAllEffect switches off just these. A mark left out, such as goCanOpen or goImgEffect,
// outlives a change of record, so a new effect that belongs to one record has to be listed here.
constexpr ITEM_EFFECT kEffectsOfARecord[] = {
    goTask,   goDailyTask,   goMax,      goSelected,     effChestCanDrop, effCanMerge, effItemType4,
    effSpawn, effCanDropSub, effCanDrop, effUseTimeSkip, goTapMe,         goOpenMe};

Vec2 PlaceOf(ITEM_EFFECT effect) {
  switch (effect) {
    case goCanOpen:
      return {51.8f, -51.1f};
    case goTask:
      return {44.6f, 40.2f};
    case goMax:
      return {-39.7f, 40.2f};
    case goDailyTask:
      return {-39.7f, -43.8f};
    default:
      return Vec2(0);
  }
}

// The slot is emptied before the node goes back, so releasing an empty slot, or the same one
// twice, does nothing.
void Release(Ref<Node>& pooled) {
  if (Node* node = std::exchange(pooled, nullptr)) SmartPool::Instance()->Despawn(*node);
}

}  // namespace

// A change that arrives while the clock is wound is dropped, not queued; SetDelayActiveItemEff is
// the way to have it wait. Showing an effect that is already shown keeps its node and only places
// and activates it again.
void EffectItemController::SetActiveItemEff(ITEM_EFFECT itemEffect, bool active) {
  if (ignoreChangeClock) return;
  Ref<Node>& slot = Slot(itemEffect);
  if (!active) return Release(slot);
  if (!slot) {
    const PoolTemplate& pattern = ResourceHelper::Instance()->ItemsEffect.at(static_cast<size_t>(itemEffect));
    slot = SmartPool::Instance()->Spawn(pattern, node());
  }
  slot->At(PlaceOf(itemEffect)).SetActive(true);
}

void EffectItemController::SetDelayActiveItemEff(ITEM_EFFECT itemEffect, bool active, float Time) {
  StartRoutine(SetLater(itemEffect, active, Time));
}

Routine EffectItemController::SetLater(ITEM_EFFECT itemEffect, bool active, float seconds) {
  co_await Seconds(seconds);
  // Without this second wait, a change that falls due during the winding would be dropped by
  // SetActiveItemEff. With a delay of 1 second and a winding that ends after 1.3, it is applied
  // once the winding is over.
  co_await Until([this] { return !ignoreChangeClock; });
  SetActiveItemEff(itemEffect, active);
}

void EffectItemController::Flash(ITEM_EFFECT itemEffect, float seconds) {
  // Switching off first gives the old node back. Otherwise the filled slot would be reused and the
  // effect would not start afresh.
  SetActiveItemEff(itemEffect, false);
  SetActiveItemEff(itemEffect, true);
  SetDelayActiveItemEff(itemEffect, false, seconds);
}

void EffectItemController::SetActiveSelecting(bool active) {
  SetActiveItemEff(goSelected, active);
  // The first sibling is drawn behind the others, which keeps the frame under the icon's other
  // children. After a switch-off the slot is empty and there is nothing to order.
  if (Node* frame = Slot(goSelected)) frame->SetSiblingIndex(0);
}

void EffectItemController::SetEnableCanOpenChest(bool active, int UnlockStart) {
  // Both marks hang on this one value, so a chest that is not idle loses them even when `active`
  // is true.
  const bool canOpen = active && UnlockStart == unlock_state::kIdle;
  SetActiveCanOpenChest(canOpen);
  SetActiveItemEff(goOpenMe, canOpen && ResourceHelper::Instance()->IsDoneTask0_1_12);
}

void EffectItemController::SetImgEffect(const std::string& eff) {
  Node* picture = Slot(goImgEffect);
  // The name is not remembered: goImgEffect has to be shown before its sprite is set.
  if (!picture) return;
  Image& image = *picture->GetInChildren<Image>();
  image.SetSprite(eff);
  image.SetNativeSize();
}

void EffectItemController::HideAllEffect() {
  // A clock that is still being wound belongs to the old record.
  winding_.Stop();
  // The stopped routine can no longer lower the flag itself. It has to be down before the next
  // lines, because HideClock and SetActiveItemEff both return early while it is up.
  ignoreChangeClock = false;
  HideClock();
  for (const ITEM_EFFECT effect : kEffectsOfARecord) SetActiveItemEff(effect, false);
  RemoveAnimatedIcon();
}

void EffectItemController::Clear() {
  HideAllEffect();
  // This goes through the whole array, so it also takes the marks that HideAllEffect leaves.
  for (Ref<Node>& slot : ItemsEffect) Release(slot);
  tween::StopAll(node());
  // A pop that is stopped halfway would leave its scale on the node.
  node().scale = Vec2(1);
}

void EffectItemController::ShowClock(float percent, bool showEffect, std::function<void()> CallBack) {
  // A call during a winding is dropped together with its callback.
  if (ignoreChangeClock) return;
  if (!Clock) {
    Clock = SmartPool::Instance()->Spawn(pfClock, node()).At(kClockCorner);
    ClockMask = Clock->Child(1).Get<Image>();
    ClockMask->fillAmount = 1;
  }
  // The mask shows the part of the wait that is left: 0.25 fills it to 0.75, and 1 or more empties
  // it.
  percentNow = std::clamp(percent, 0.f, 1.f);
  if (showEffect) {
    winding_ = StartRoutine(WindClock(std::move(CallBack)));
  } else {
    ClockMask->fillAmount = 1 - percentNow;
  }
}

Routine EffectItemController::WindClock(std::function<void()> onFinished) {
  // The flag stays up through every wait below, so HideClock cannot release the clock that this
  // routine holds by reference. HideAllEffect may do so, as it stops the routine first.
  ignoreChangeClock = true;
  Node& clock = *Clock;
  const auto setFill = [mask = ClockMask](float fill) { mask->fillAmount = fill; };
  co_await tween::Move(clock, Vec2(0), 0.2f)
      .Then(tween::Scale(clock, 2.8f, 0.3f).With(Ease::Out))
      .Then(tween::Scale(clock, 1.8f, 0.1f))
      .Then(tween::Value(clock, ClockMask->fillAmount, 1 - percentNow, 0.3f, setFill))
      .Done();
  // An unfinished wait, say 0.4 with the mask at 0.6, sends the clock back to its corner, and the
  // callback is not run.
  if (percentNow < 1) {
    co_await tween::Move(clock, kClockCorner, 0.2f).Then(tween::Scale(clock, 1, 0.2f)).Done();
    ignoreChangeClock = false;
    co_return;
  }
  co_await tween::Scale(clock, 0, 0.2f).With(Ease::In).Done();
  // Lowered before HideClock, which would otherwise keep the clock, and before the callback, which
  // may then change marks again.
  ignoreChangeClock = false;
  HideClock();
  // The callback may clear this overlay, which must not end the routine under it.
  winding_ = {};
  if (onFinished) onFinished();
}

void EffectItemController::HideClock() {
  if (ignoreChangeClock || !Clock) return;
  // The tweens end before the node returns to the pool, so that none goes on moving it there.
  tween::StopAll(*Clock);
  Release(Clock);
  ClockMask = nullptr;
}

void EffectItemController::DOSpawnAnimation(int passes) {
  // A pop that is cut short leaves an odd scale, so each new one starts from 1.
  tween::StopAll(node());
  node().scale = Vec2(1);
  tween::Punch(node(), 0.4f, 0.5f, 2).Loop(passes);
}

void EffectItemController::DOSelectAnimation(bool irgnoreDOKill) {
  // With true, tweens already running on the node go on beside this one.
  if (!irgnoreDOKill) tween::StopAll(node());
  node().scale = Vec2(1);
  tween::Punch(node(), -0.2f, 0.2f, 1).Then(tween::Punch(node(), 0.2f, 0.3f, 1)).OnComplete(*this, [this] {
    node().scale = Vec2(1);
  });
}

// A state that is playing already goes on, so that a refresh does not make the icon jump.
void EffectItemController::Play(std::string_view state) {
  animator->SetEnabled(true);
  if (!animator->IsPlaying(state)) animator->Play(state);
}

bool EffectItemController::SpawnAnimatedIcon(const std::string& ID) {
  // The check comes before any change, so an ID without a figure leaves the status and the present
  // icon as they were.
  if (!Rig::Find(ID)) return false;
  animatedIconStatus = 1;
  RemoveAnimatedIcon();
  Node& icon = SmartPool::Instance()->Spawn(pfAnimatedIcon, animator->node());
  icon.touchable = false;
  animatedIcon = icon.Get<Figure>();
  animatedIcon->Load(ID);
  animatedIcon->Play(kAnimatedIconClip, true);
  return true;
}

void EffectItemController::RemoveAnimatedIcon() {
  if (Figure* figure = std::exchange(animatedIcon, nullptr)) SmartPool::Instance()->Despawn(figure->node());
}

}  // namespace mg
