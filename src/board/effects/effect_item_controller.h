// Everything that is drawn over or around an item's icon: marks and short effects, the recharge clock, the
// pops and the idle animations. The item decides when; effect objects come from the pool and go back to it.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "board/effects/item_effect.h"
#include "core/pool/smart_pool.h"

namespace mg {

class Animator;
class Figure;
class Image;

class EffectItemController : public Component {
 public:
  PoolTemplate pfClock;  // its second child carries the fill
  PoolTemplate pfAnimatedIcon;
  Ref<Animator> animator;      // its node holds the icon
  int animatedIconStatus = 0;  // 1 once an animated icon has been loaded

  // ---- Effects. While the clock is being wound forward, changes are ignored.
  void SetActiveItemEff(ITEM_EFFECT itemEffect, bool active);
  // After `Time` seconds, or when the clock has come to rest. An earlier request for that effect still comes.
  void SetDelayActiveItemEff(ITEM_EFFECT itemEffect, bool active, float Time);
  // Shows an effect from its beginning, for a while.
  void Flash(ITEM_EFFECT itemEffect, float seconds);
  bool IsShowing(ITEM_EFFECT itemEffect) const { return ItemsEffect[static_cast<size_t>(itemEffect)]; }
  void SetActiveMax(bool active) { SetActiveItemEff(ITEM_EFFECT::goMax, active); }
  void SetActiveCanOpenChest(bool active) { SetActiveItemEff(ITEM_EFFECT::goCanOpen, active); }
  void SetActiveTaskComplete(bool active) { SetActiveItemEff(ITEM_EFFECT::goTask, active); }
  void SetActiveDailyTaskComplete(bool active) { SetActiveItemEff(ITEM_EFFECT::goDailyTask, active); }
  void SetActiveSelecting(bool active);
  void SetEnableCanOpenChest(bool active, int UnlockStart);
  // The sprite of the status picture, while that is shown.
  void SetImgEffect(const std::string& eff);
  // An item counts as needed by an order exactly while it carries the order's mark.
  bool TaskRequired() const { return IsShowing(ITEM_EFFECT::goTask); }
  bool DailyGameTaskRequired() const { return IsShowing(ITEM_EFFECT::goDailyTask); }
  // For a new record. Notices, the chest's key and the status picture stay.
  void HideAllEffect();
  // For the pool: nothing stays.
  void Clear();

  // ---- The recharge clock. `percent` is the share of the wait that is over. With `showEffect` the clock
  // comes forward and is wound to it; if that ends the wait, it vanishes and `CallBack` runs.
  void ShowClock(float percent, bool showEffect = false, std::function<void()> CallBack = {});
  void HideClock();

  // ---- Animation.
  // The pop of an item that appears, so many times over.
  void DOSpawnAnimation(int passes = 1);
  void DOSelectAnimation(bool irgnoreDOKill);
  void PlayAnimationDefault() { Play("Default"); }
  void PlayAnimationItemBubble() { Play("ItemBubble"); }
  void PlayAnimationItemMergeOn() { Play("ItemMergeOn"); }
  void PlayAnimationItemTouchIdle() { Play("ItemTouchIdle"); }
  // False, and nothing shown, when the figure cannot be loaded.
  bool SpawnAnimatedIcon(const std::string& ID);
  void RemoveAnimatedIcon();
  // Animated icons have one clip, whatever the status.
  void AnimatedIconPlayAnimation(int /*Status*/) {}

 private:
  Ref<Node>& Slot(ITEM_EFFECT itemEffect) { return ItemsEffect[static_cast<size_t>(itemEffect)]; }
  Routine SetLater(ITEM_EFFECT itemEffect, bool active, float seconds);
  Routine WindClock(std::function<void()> onFinished);
  void Play(std::string_view state);

  std::array<Ref<Node>, kItemEffectCount> ItemsEffect;
  Ref<Node> Clock;
  Ref<Image> ClockMask;
  Ref<Figure> animatedIcon;
  bool ignoreChangeClock = false;
  float percentNow = 0;
  RoutineHandle winding_;
};

}  // namespace mg
