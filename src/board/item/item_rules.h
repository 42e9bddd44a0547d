// Rules of board items that need no scene, and the ids that have a meaning to the board.
#pragma once

#include <string>

#include "core/records/ingame_item_data.h"

namespace mg {

inline constexpr char kLuckyGiftItem[] = "300_1_1";
inline constexpr char kLargestEnergyItem[] = "202_4_5";
inline constexpr char kDoorToSecondBoard[] = "901_10_1";
inline constexpr char kDoorToFirstBoard[] = "902_10_1";
inline constexpr char kBubbleTutorial[] = "tutorialDoubBubble";
// Up to this level the board points out what can be tapped.
inline constexpr int kLastBeginnerLevel = 5;
// The item bar counts a bubble down from 60, so it breaks with one second showing.
inline constexpr double kBubbleSeconds = 59;

// The record itself, or a new coin on the same cell when the item table does not have its id.
ItemPtr KnownItemOrCoin(const ItemPtr& item);
// Whether a stored or queued item may be placed on the current board.
bool BelongsOnThisBoard(const ItemPtr& item);

// Gives the result of a merge its stock: a fresh one when plain items were merged, and otherwise as many
// whole stacks as the two had left between them.
void InheritStock(IngameItemData& merged, const ItemDataBase& newRow, const IngameItemData& dragged,
                  const IngameItemData& target, const ItemDataBase& oldRow, double now);

struct BubbleChance {
  int percent = 0;
  bool mayBeTimeSkip = true;  // false while the copy itself would help with an order
};
// That merging into this item gives a bubble, with the current orders taken into account.
BubbleChance BubbleChanceOf(const ItemDataBase& row);

}  // namespace mg
