/*
 * Plain functions of an item's record, its table row and a given time, which keep no state, so the
 * bar can ask again on every tick. The state tests pick the offer, and the price functions and
 * Recharge put a number on it. ClassifyForSale must run first for a sale, as IsSellable and
 * IsRemovable take its result.
 */
#include "board/info_bar/item_offers.h"

#include <algorithm>

#include "board/item/item_rules.h"

namespace mg {
namespace {

constexpr int kCostPerGem = 25;
constexpr int kCobwebFactor = 7;
constexpr double kCountdownSeconds = 60;

}  // namespace

bool IsInBubble(const IngameItemData& item) { return item.ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE; }

bool IsLuckyGiftBubble(const IngameItemData& item) { return IsInBubble(item) && item.ID == kLuckyGiftItem; }

bool IsIdleChest(const IngameItemData& item, const ItemDataBase& row) {
  return row.ItemType == item_kind::kChest && item.UnlockStart == unlock_state::kIdle;
}

bool IsUnlocking(const IngameItemData& item, const ItemDataBase& row) {
  return (row.ItemType == item_kind::kChest || row.ItemType == item_kind::kOven) &&
         item.UnlockStart == unlock_state::kRunning;
}

bool IsEmptyGenerator(const IngameItemData& item, const ItemDataBase& row) {
  return row.ItemType == item_kind::kGenerator && item.CurrentItemCandrop == 0;
}

bool IsEmptyProducer(const IngameItemData& item, const ItemDataBase& row) {
  return row.IsProducer() && item.CurrentSubTypeItemCandrop == 0;
}

int BubblePrice(const ItemDataBase& row) { return std::max(1, row.Cost / kCostPerGem); }

// The division comes first and drops the rest: a Cost of 60 gives 2, then 14 gems. A Cost below 25
// gives 0 and is raised to 1.
int CobwebPrice(const ItemDataBase& row) { return std::max(1, kCobwebFactor * (row.Cost / kCostPerGem)); }

double BubbleSecondsLeft(const IngameItemData& item, double now) {
  return std::max(0.0, kCountdownSeconds - (now - item.BubbleTimeStamp));
}

Recharge Recharge::OfTaps(const IngameItemData& item, const ItemDataBase& row) {
  return {item.DropItemTimeStamp, row.StackRecharge, row.SpeedUpCost};
}

Recharge Recharge::OfProducer(const IngameItemData& item, const ItemDataBase& row) {
  return {item.SubTypeDropTimeStamp, row.SubTypeRecharge, row.SpeedUpCost};
}

double Recharge::SecondsLeft(double now) const { return std::max(0.0, seconds - (now - start)); }

int Recharge::Price(double now) const {
  // A row without a recharge time costs nothing and is kept from dividing by zero. With 90 of 300
  // seconds left and a full price of 20, the result is 6.
  return seconds > 0 ? SaturatedInt(SecondsLeft(now) * fullPrice / seconds) : 0;
}

// With a threshold of 5, a player who has reached 4 gets Young. At 6, a level 6 item is Best and a
// level 5 one Ordinary.
SellClass ClassifyForSale(const ItemDataBase& row, int highestReached, int threshold) {
  if (highestReached < threshold) return SellClass::Young;
  return row.ItemLevel == highestReached && threshold != 1 ? SellClass::Best : SellClass::Ordinary;
}

bool IsSellable(const ItemDataBase& row, SellClass sellClass) {
  return sellClass != SellClass::Best && row.SellPrice != 0 && row.ItemType != item_kind::kUnstorable;
}

// A Young item does not qualify, so one without a price can be neither sold nor thrown away.
bool IsRemovable(const ItemDataBase& row, SellClass sellClass) {
  using namespace item_kind;
  constexpr int kKept[] = {kUseItem, kChest, kFreeSource, kOven, kUnstorable};
  return sellClass == SellClass::Ordinary && std::ranges::count(kKept, row.ItemType) == 0;
}

}  // namespace mg
