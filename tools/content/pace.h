// An estimate of how long the campaign takes a player who buys nothing and watches no video. It counts the
// energy of the main orders against the energy that time and the campaign's own rewards bring.
#pragma once

#include <string>
#include <vector>

#include "tools/content/campaign.h"

namespace mg::content {

// Totals from the start of the game to the end of one level.
struct Progress {
  double energySpent = 0;
  double sittings = 0;
  double days = 0;
};

std::vector<Progress> EstimatePace(const Design& design, const Campaign& campaign);

// One line for each level: its cost, the totals so far and its orders.
std::string PaceReport(const Design& design, const Campaign& campaign);

}  // namespace mg::content
