// What one reward item is worth, by its level. The tables are constants, so they serve in any scene.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

namespace mg {

class ValueTable {
 public:
  constexpr ValueTable(std::initializer_list<int> values) : levels_(static_cast<int>(values.size())) {
    std::ranges::copy(values, values_.begin());
  }

  // Levels count from 1. A level that the table does not have is worth nothing.
  constexpr int AtLevel(int level) const { return level >= 1 && level <= kMaxLevel ? values_[level - 1] : 0; }
  // For an item that is used up on the board, which must not go for nothing.
  constexpr int AtLevelOrLast(int level) const { return AtLevel(std::min(level, levels_)); }

 private:
  static constexpr int kMaxLevel = 6;
  int levels_;
  std::array<int, kMaxLevel> values_{};
};

struct RewardValues {
  static constexpr ValueTable ExpItem{1, 3, 8, 20, 50};
  static constexpr ValueTable EnergyItem{1, 6, 15, 40, 100};
  static constexpr ValueTable UnlimitedEnergyItem{300, 600, 900, 1800, 3600, 7200};  // seconds
  static constexpr ValueTable GoldItem{1, 3, 8, 20, 50, 120};
  static constexpr ValueTable GemItem{1, 3, 7, 16};
  static constexpr ValueTable InventorySlot{1, 0, 0, 0};
  static constexpr ValueTable TimeSipItem{30, 60, 120, 240, 480};  // seconds skipped
};

}  // namespace mg
