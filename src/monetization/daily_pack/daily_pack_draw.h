// The day's three daily boxes, one drawn from each of three pools, and the clock that renews the offer at
// local noon and midnight. The draw is kept in one preference, so that whichever panel or button first
// finds it out of date draws anew for all of them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records/key_value.h"

namespace mg {

// One entry per box, in slot order: the box's name and "0" while it is for sale, "1" once bought today.
struct PackStaterData {
  double TimeStamp = 0;  // wall clock
  std::vector<KeyValue> Pack;

  RECORD(TimeStamp, Pack)
};

namespace daily_pack {

inline constexpr char kDrawKey[] = "DailyStarterPack";
inline constexpr char kForSale[] = "0";
inline constexpr char kBought[] = "1";
inline constexpr int kFirstLevel = 5;

using Pools = std::array<std::vector<std::string>, 3>;

// The boxes of the catalogue, "daily_<slot>_...", in catalogue order: the candidates of each slot.
Pools CataloguePools();

// How many candidates of each pool a draw chooses among, at that level. The panel and the button draw from
// different depths.
struct Depths {
  int firstStep;   // from this level 4, instead of 2
  int secondStep;  // from this level 6
};
inline constexpr Depths kPanelDepths{14, 22};
inline constexpr Depths kIconDepths{22, 42};
int DrawDepth(int level, Depths depths);

// A new draw, stored. Two boxes on sale in a row make the third the plainest of its pool.
PackStaterData ResetPackage(const Pools& pools, int level, Depths depths);
// Today's draw: the stored one, or a new one when it is missing, unreadable or from an earlier day.
PackStaterData DayDraw(const Pools& pools, int level, Depths depths);
// The stored draw, untouched; empty when there is none.
PackStaterData StoredDraw();
bool CanBuyOne(const PackStaterData& draw);

// When a box of today's draw is bought: marks it and tells every daily-pack button. False for a product
// that is no box of today's draw.
bool MarkBought(const std::string& productId);

// The next local noon or midnight by the wall clock, as a stamp; and a countdown's text, whose hours do not
// wrap.
double RenewalTarget(double wallNow);
std::string CountdownText(double secondsLeft);

}  // namespace daily_pack
}  // namespace mg
