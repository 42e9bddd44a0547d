// The rules behind the selected item's bar, on records alone: what an item is waiting for, what skipping the
// wait or freeing it costs, and whether it may be sold.
#pragma once

#include "core/records/ingame_item_data.h"
#include "core/records/item_data_base.h"

namespace mg {

inline constexpr int kLuckyGiftPrice = 10;

bool IsInBubble(const IngameItemData& item);
bool IsLuckyGiftBubble(const IngameItemData& item);
bool IsIdleChest(const IngameItemData& item, const ItemDataBase& row);
// A chest or an oven whose timer runs.
bool IsUnlocking(const IngameItemData& item, const ItemDataBase& row);
bool IsEmptyGenerator(const IngameItemData& item, const ItemDataBase& row);
bool IsEmptyProducer(const IngameItemData& item, const ItemDataBase& row);

// Prices are in gems.
int BubblePrice(const ItemDataBase& row);
int CobwebPrice(const ItemDataBase& row);
double BubbleSecondsLeft(const IngameItemData& item, double now);

// One recharge period of an item.
struct Recharge {
  double start;
  int seconds;
  int fullPrice;

  static Recharge OfTaps(const IngameItemData& item, const ItemDataBase& row);
  static Recharge OfProducer(const IngameItemData& item, const ItemDataBase& row);

  double SecondsLeft(double now) const;
  // The share of the full price that is left, rounded down.
  int Price(double now) const;
};

enum class SellClass {
  Young = 2,     // the chain is still below its threshold
  Ordinary = 3,  // may even be thrown away when it has no price
  Best = 4,      // the player's best of a chain that has one to protect: not for sale
};

SellClass ClassifyForSale(const ItemDataBase& row, int highestReached, int threshold);
bool IsSellable(const ItemDataBase& row, SellClass sellClass);
bool IsRemovable(const ItemDataBase& row, SellClass sellClass);

}  // namespace mg
