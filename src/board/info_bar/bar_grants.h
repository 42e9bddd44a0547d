// What the selected item's bar gives for gems or for a video. Each grant goes to the record it was earned for
// and needs neither the bar nor the board, as the selection or the scene may have changed by the time it
// comes.
#pragma once

#include "core/records/ingame_item_data.h"

namespace mg {

class IItem;
struct LuckyGiftOdds;

namespace bar_placement {
inline constexpr char kBubble[] = "Ad_Bubble";
inline constexpr char kLuckyGift[] = "Ad_Luckygift_Bubble";
inline constexpr char kRecharge[] = "Ad_ItemRecharge";
}  // namespace bar_placement

// Null for a record that is not on the open board.
IItem* LiveItem(const ItemPtr& item);
void ClearBoardSelection();
void RecountOrders();

// Counts the daily mission, and allows another bubble of the kinds that come one at a time.
void CountOpenedBubble(const IngameItemData& item);
// From its bubble or its cobweb, without a sound: the bubble's breaking sound is for one that runs out.
void FreeItem(const ItemPtr& item);
// Takes the gift off the board, pays what it held, saves and shows the reward.
void OnEarnLuckyGift(const ItemPtr& gift, const LuckyGiftOdds& odds);
// Ends each wait of the item at once.
void SkipWaits(IItem& live);
// Puts a whole period behind an empty generator or producer, which then refills at its next tick.
void GrantRechargePeriod(const ItemPtr& item);

}  // namespace mg
