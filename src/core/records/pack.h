// A bundle of rewards: a row of the pack catalogue, and the description that every reward popup shows.
#pragma once

#include <string>

#include "core/records/key_value.h"

namespace mg {

struct Pack {
  std::string PackID;  // the store's product id
  float Price = 0;
  std::string PackName;
  RewardList Items;
  int packLifeTime = 86400;  // seconds that a timed offer of it lasts

  RECORD(PackID, Price, PackName, Items, packLifeTime)
};

}  // namespace mg
