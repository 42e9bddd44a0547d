// What the save knows of one piece of furniture: which of its skins are owned, and which one it shows.
#pragma once

#include <vector>

#include "engine/data/record.h"

namespace mg {

struct DecorationState {
  // Values of `skins`. At most one skin is applied.
  static constexpr int kLocked = -1;
  static constexpr int kOwned = 0;
  static constexpr int kApplied = 1;

  int id = 0;
  std::vector<int> skins;

  DecorationState() = default;
  // From a row of the furniture table: skins that have a price start locked.
  DecorationState(int furnitureId, const std::vector<int>& skinPrices);

  // The applied skin, or 0, the worn look.
  int Skin() const;
  // A skin that the piece does not have changes nothing.
  void SetSkin(int index);
  bool CanApplySkin(int index) const;

  RECORD(id, skins)
};

}  // namespace mg
