// Pays a reward list into the save: the one road for every grant. Writing the save, the flights and the
// reward popup are the caller's; the result tells it what to show.
#pragma once

#include <string>
#include <vector>

#include "core/records/key_value.h"

namespace mg {

// What becomes of the items of the reward chains. All other items join the queue.
enum class RewardItems {
  Currencies,  // energy, coin and gem items pay what their level is worth
  Everything,  // so do unlimited energy and inventory slots, as in a bought pack
  FaceValue,   // an entry of energy, coin or gem items pays its amount, whatever the level
  EnergyOnly,  // energy items pay what their level is worth; coin and gem items stay items
  Queued,      // they stay items
};

struct PayOptions {
  // Earn reports name the source "<currency>_earn_<place>", or `source` as it stands when that is given.
  // With neither, nothing is reported.
  std::string place;
  std::string source;
  bool reportEnergy = true;

  RewardItems items = RewardItems::Currencies;
  // Whether energy sends OnDataChange when it is paid for the word "Energy", and for an energy item.
  bool announceEnergyWord = false;
  bool announceEnergyItems = false;
  // Whether an open board shows queued items at once.
  bool showQueue = false;
};

// One payment: a whole entry of a currency word or at face value, otherwise one unit of an item.
struct PaidReward {
  enum class Kind { Coins, Gems, Energy, UnlimitedEnergy, InventorySlots, QueuedItem };

  Kind kind;
  int amount;       // coins, gems, energy, seconds or slots; 1 for a queued item
  std::string key;  // the entry's key
  int entry;        // and its position in the list
};

// A currency word, or an item that the item table has: what PayRewards pays and a reward cell can show.
bool IsKnownReward(const std::string& key);

// An entry with an unknown id or an unreadable amount is logged and skipped: the one a warning, the other an
// error.
std::vector<PaidReward> PayRewards(const RewardList& rewards, const PayOptions& options = {});

}  // namespace mg
