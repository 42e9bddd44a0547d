// What can be drawn over or around an item's icon. Each value is an index into ResourceHelper::ItemsEffect.
#pragma once

#include <cstddef>

namespace mg {

enum class ITEM_EFFECT {
  effChestCanDrop = 0,  // a box or a chest has drops ready
  effCanMerge = 1,      // the dragged item is over its match
  effSpawn = 2,
  effCanDropSub = 3,  // a producer has items waiting for room
  effCanDrop = 4,     // a tap drops an item, for energy
  effUseTimeSkip = 5,
  effItemType4 = 6,  // the blue highlight
  goTapMe = 7,
  goOpenMe = 8,
  goFull = 9,
  goRecharging = 10,
  goSelected = 11,
  goCanOpen = 12,
  goTask = 13,       // a main order asks for the item
  goMax = 14,        // the last level of its chain
  goDailyTask = 15,  // a daily order asks for it
  goImgEffect = 16,  // the bubble, the cobweb or the carton
  effUnLockSealCarton = 17,
};

inline constexpr size_t kItemEffectCount = 18;

}  // namespace mg
