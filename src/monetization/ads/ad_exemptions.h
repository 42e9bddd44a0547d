// Who is spared the ads that nobody asks for: anyone who has ever paid, and for a while anyone who has
// watched the remove-ads video.
#pragma once

namespace mg {

// The preference that sums the player's purchases in US dollars, as a float.
inline constexpr char kTotalSpentKey[] = "total_spended";
inline constexpr int kAdFreeMinutes = 30;

float TotalSpent();
inline bool HasPaid() { return TotalSpent() != 0; }

void StartAdFreeTime();
// How much longer interstitials and app-open ads are held back.
double AdFreeSecondsLeft();

}  // namespace mg
